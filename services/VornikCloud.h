#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/net/WebRequest.h"

// The web-form client of the cloud-backup script: one object per check or restore, dropped with
// the routine that made it. Each request is a routine the caller awaits; then it reads the error
// state and the kept reply. The play counter (one count per 30-second period of play) versions
// the backup and gates features that open after some play time.
class VornikCloud {
 public:
  static inline std::int64_t OynadigiTumZamanSaniyesi = 0;

  static constexpr const char* kScriptPath = "/Dorvant/VornikCloud.php";
  static constexpr const char* kUserName = "User";
  // Error codes besides an HTTP status: the transport failed, the script refused an upload, the
  // file was not on the server, the downloaded file failed the backup check, nothing was sent.
  static constexpr std::int64_t kTransportError = 1;
  static constexpr std::int64_t kUploadRefused = 2;
  static constexpr std::int64_t kNotFound = 3;
  static constexpr std::int64_t kBackupRefused = 4;
  static constexpr std::int64_t kNotSent = 5;

  // A counter reply that is not a number.
  class FormatError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Where the script is: the configured host followed by the script's path, and the API key;
  // nothing while either setting is missing (the backup is off).
  struct Endpoint {
    std::string address;
    std::string apiKey;
  };
  static std::optional<Endpoint> Configured();

  VornikCloud(std::string address, std::string apiKey);
  explicit VornikCloud(const Endpoint& endpoint) : VornikCloud(endpoint.address, endpoint.apiKey) {}

  int timeout = 20;  // seconds, per request

  // "getTimestamp": on success the reply (the server's counter as decimal text) is kept.
  engine::Routine DownloadTimestamp(std::string fileName, std::string user, std::string password);
  // "putFile" with the whole local save file and the play counter.
  engine::Routine UploadFile(std::string fileName, std::string user, std::string password);
  // "putFile" with these bytes, and `timestamp` or else the play counter.
  engine::Routine UploadFile(std::string fileName, std::vector<std::uint8_t> bytes,
                             std::string user, std::string password,
                             std::optional<std::int64_t> timestamp = std::nullopt);
  // "getFile": on success the reply is kept once it passes the backup check against
  // `announcedCounter`. Nothing is written here: the restore puts the file in place as it
  // reloads the game.
  engine::Routine DownloadFile(std::string fileName, std::string user, std::string password,
                               std::int64_t announcedCounter);

  void Reset();

  const std::optional<std::vector<std::uint8_t>>& data() const { return _data; }
  std::optional<std::string> text() const;
  // The kept reply as seconds after 1970-01-01 00:00:00 UTC (that moment for no or an empty
  // reply); throws FormatError when it is not a number.
  engine::DateTime timestamp() const;
  const std::string& error() const { return error_; }
  std::int64_t errorCode() const { return errorCode_; }
  bool isDone() const { return done_; }
  bool isError() const { return !error_.empty() || errorCode_ > 0; }

  // The form's user field: SHA-1 of the user name and the password, in 40 lowercase hex digits;
  // empty for an empty user name.
  static std::string UserField(std::string_view user, std::string_view password);

  static void ResetStatics() { OynadigiTumZamanSaniyesi = 0; }

 private:
  enum class Reply { Counter, File, Put };
  engine::Routine Post(engine::WebRequest request, Reply reply, std::string fileName,
                       std::int64_t announcedCounter);
  void Read(const engine::WebResponse& response, Reply reply, const std::string& fileName,
            std::int64_t announcedCounter);
  void Fail(std::int64_t code, std::string text);
  // Ends a request without sending it when there is no player id.
  bool Unsendable(const std::string& password);

  std::string address_;
  std::string apiKey_;
  std::optional<std::vector<std::uint8_t>> _data;
  std::string error_;
  std::int64_t errorCode_ = 0;
  bool done_ = false;
};
