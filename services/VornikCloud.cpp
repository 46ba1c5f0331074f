/*
 * Talks to the backup script through form posts. Each request builds its fields and goes through
 * Post to Read, which leaves either bytes in `_data` or a code and a text in the error fields. One
 * object can carry several requests in turn, but each wipes the result before it, so a caller
 * reads its answer before sending the next. Server and transport failures are recorded, not
 * thrown; timestamp() alone throws, on a body that is no counter.
 */
#include "services/VornikCloud.h"

#include <cctype>

#include "engine/net/Sha1.h"
#include "services/BackupCheck.h"

using engine::FormField;
using engine::WebRequest;

std::optional<VornikCloud::Endpoint> VornikCloud::Configured() {
  std::string host = engine::Setting("cloud.host");
  std::string key = engine::Setting("cloud.apiKey");
  if (host.empty() || key.empty()) return std::nullopt;
  // Trailing slashes go, so a host written with or without them gives the same address.
  while (host.ends_with('/'))
    host.pop_back();
  return Endpoint{host + kScriptPath, key};
}

VornikCloud::VornikCloud(std::string address, std::string apiKey)
    : address_(std::move(address)), apiKey_(std::move(apiKey)) {}

// The two parts are joined without a separator before hashing. Changing their order or the joint
// would change the field sent for every existing player.
std::string VornikCloud::UserField(std::string_view user, std::string_view password) {
  if (user.empty()) return "";
  return engine::Sha1Hex(std::string(user) + std::string(password));
}

void VornikCloud::Reset() {
  _data.reset();
  error_.clear();
  errorCode_ = 0;
  done_ = false;
}

void VornikCloud::Fail(std::int64_t code, std::string text) {
  errorCode_ = code;
  error_ = std::move(text);
}

// True means the request is already finished as a failure: the error is recorded and `done_` set,
// so the caller only has to return.
bool VornikCloud::Unsendable(const std::string& password) {
  // The script knows the player by the id alone: without one, nothing goes out.
  if (!password.empty()) return false;
  Reset();
  Fail(kNotSent, "Error: not signed in to the game service; nothing was sent");
  done_ = true;
  return true;
}

std::optional<std::string> VornikCloud::text() const {
  if (!_data) return std::nullopt;
  return std::string(_data->begin(), _data->end());
}

// The play counter travels as a date-time that many seconds after the Unix epoch. A body of " 1200
// " is trimmed to "1200" and becomes the epoch plus 1200 s, which the callers turn back into 1200.
engine::DateTime VornikCloud::timestamp() const {
  constexpr engine::DateTime kEpoch{engine::DateTime::kUnixEpochTicks};
  // No body counts as counter 0, so for a player without a backup any positive local counter is
  // ahead and gets uploaded.
  if (!_data || _data->empty()) return kEpoch;
  std::string body = *text();
  std::string_view trimmed = body;
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front())))
    trimmed.remove_prefix(1);
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
    trimmed.remove_suffix(1);
  auto seconds = engine::ParseDouble(trimmed);
  // Within the years 1 to 9999 of the calendar, so the date-time cannot overflow.
  constexpr double kFirst = -62'135'596'800.0, kLast = 253'402'300'799.0;
  if (!seconds || *seconds < kFirst || *seconds > kLast) {
    // The callers catch this and give up the check or the restore, so an unreadable counter never
    // leads to an upload or a download.
    throw FormatError("Could not convert downloaded data to a timestamp. Data downloaded was: " +
                      body);
  }
  return kEpoch + engine::TimeSpan::FromSeconds(*seconds);
}

engine::Routine VornikCloud::DownloadTimestamp(std::string fileName, std::string user,
                                               std::string password) {
  if (Unsendable(password)) co_return;
  std::vector<FormField> fields = {
      {"apiKey", apiKey_}, {"getTimestamp", fileName}, {"user", UserField(user, password)}};
  // The announced counter matters only to a file reply; the 0 here is not looked at.
  co_await Post(WebRequest::PostForm(address_, std::move(fields), timeout), Reply::Counter,
                fileName, 0);
}

engine::Routine VornikCloud::UploadFile(std::string fileName, std::string user,
                                        std::string password) {
  co_await UploadFile(fileName, engine::SaveFile().ReadRaw(), std::move(user), std::move(password));
}

engine::Routine VornikCloud::UploadFile(std::string fileName, std::vector<std::uint8_t> bytes,
                                        std::string user, std::string password,
                                        std::optional<std::int64_t> timestamp) {
  if (Unsendable(password)) co_return;
  if (bytes.empty()) {
    // An empty upload would take the place of the player's backup.
    Reset();
    Fail(kNotSent, "Error: the local file " + fileName + " is empty or missing; nothing was sent");
    done_ = true;
    co_return;
  }
  // Without an explicit timestamp, the play counter is taken as it stands when the request is
  // built.
  std::vector<FormField> fields = {
      {"apiKey", apiKey_},
      {"putFile", fileName},
      {"timestamp", engine::FormatInt64(timestamp.value_or(OynadigiTumZamanSaniyesi))},
      {"user", UserField(user, password)}};
  std::vector<engine::FilePart> files = {
      {"data", "data.dat", "multipart/form-data", std::move(bytes)}};
  co_await Post(WebRequest::PostMultipart(address_, std::move(fields), std::move(files), timeout),
                Reply::Put, fileName, 0);
}

engine::Routine VornikCloud::DownloadFile(std::string fileName, std::string user,
                                          std::string password, std::int64_t announcedCounter) {
  if (Unsendable(password)) co_return;
  std::vector<FormField> fields = {
      {"apiKey", apiKey_}, {"getFile", fileName}, {"user", UserField(user, password)}};
  WebRequest request = WebRequest::PostForm(address_, std::move(fields), timeout);
  // Set before the request is handed over, and only here, as this reply carries a whole save file.
  request.maxBodyBytes = kMaxBackupBytes;
  co_await Post(std::move(request), Reply::File, fileName, announcedCounter);
}

engine::Routine VornikCloud::Post(WebRequest request, Reply reply, std::string fileName,
                                  std::int64_t announcedCounter) {
  // Clears the earlier result before the wait, so nobody polling during the transfer takes old
  // data for the new answer.
  Reset();
  engine::WebResponse response = co_await engine::Web().Send(std::move(request));
  Read(response, reply, fileName, announcedCounter);
  // Set last, when the data or the error is already in place.
  done_ = true;
}

void VornikCloud::Read(const engine::WebResponse& response, Reply reply,
                       const std::string& fileName, std::int64_t announcedCounter) {
  // Comes before the status test, because a failed transport brings no server answer to judge.
  if (response.transportFailed()) {
    Fail(kTransportError, "Error: " + response.error);
    return;
  }
  if (response.status >= 400) {
    std::string body = response.text();
    // The server's own text is kept as the error when there is one; a 503 with an empty body reads
    // "Server returned 503 error with no message".
    Fail(response.status, body.empty() ? "Server returned " + std::to_string(response.status) +
                                             " error with no message"
                                       : body);
    return;
  }
  switch (reply) {
    case Reply::Counter:
      // Kept unparsed: a malformed counter shows up only when timestamp() is called, not as a
      // recorded error.
      _data = response.body;
      break;
    case Reply::File: {
      // An absent file arrives as an empty body under a success status, so it has to be told apart
      // here.
      if (response.body.empty()) {
        Fail(kNotFound, "File " + fileName + " was not found on the server.");
        return;
      }
      // An empty string means the backup passed. `_data` is filled only after that, so refused
      // bytes never reach a caller that would write them over the save file.
      std::string problem = CheckBackup(response.body, announcedCounter);
      if (!problem.empty()) {
        Fail(kBackupRefused, "File " + fileName + " from the server was refused: " + problem);
        return;
      }
      _data = response.body;
      break;
    }
    case Reply::Put:
      // A successful upload answers with an empty body; any text is a refusal, even under status
      // 200.
      if (!response.body.empty()) Fail(kUploadRefused, "Server error: '" + response.text() + "'");
      break;
  }
}
