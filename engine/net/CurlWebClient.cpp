/*
 * Runs web requests through libcurl on one worker thread and hands the results back through Poll.
 * Start files the task under a fresh id and queues the request; the worker turns it into a
 * Transfer, drives all of them through one multi handle and puts each response in finished, from
 * which Poll completes the task with that id. Only queued, finished and stopping are shared under
 * the mutex; the tasks themselves never reach the worker.
 */
#include "engine/net/CurlWebClient.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::once_flag g_curlInit;

// One request on the worker thread, with everything curl reads from while it runs.
struct Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  std::vector<std::uint8_t> body;
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  // The easy handle must already be out of the multi handle here; Run removes it before a Transfer
  // is destroyed.
  ~Transfer() {
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

// curl calls this for each piece of the reply. A body of exactly maxBodyBytes passes: with a limit
// of 100 and 90 held, 10 more fit and 11 end the transfer. tooLarge lets Finish tell this from
// other write errors.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  if (t->body.size() + n > t->maxBodyBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->body.insert(t->body.end(), data, data + n);
  return n;
}

// Fields q = "a b" and n = "1&2" give "q=a%20b&n=1%262"; the escaping keeps an & inside a value
// from starting a new field.
std::string UrlEncoded(CURL* easy, const std::vector<FormField>& fields) {
  std::string out;
  auto escape = [&](const std::string& s) {
    char* e = curl_easy_escape(easy, s.data(), static_cast<int>(s.size()));
    std::string r = e ? e : "";
    curl_free(e);
    return r;
  };
  for (const FormField& f : fields) {
    if (!out.empty()) out += '&';
    out += escape(f.name) + "=" + escape(f.value);
  }
  return out;
}

// Runs on the worker. curl copies the string options, so the request may go afterwards, but it
// keeps pointers to the header list, the form, the error buffer and the Transfer, which is why
// those live together on the heap until the end.
std::unique_ptr<Transfer> Prepare(std::uint64_t id, const WebRequest& request,
                                  const std::string& caFile) {
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->maxBodyBytes = request.maxBodyBytes;
  t->easy = curl_easy_init();
  if (!t->easy) return nullptr;
  CURL* e = t->easy;
  const long timeoutMs = static_cast<long>(request.timeoutSeconds * 1000);
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Without this curl may use signals for time-outs, which does not suit a process with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  // No "Expect: 100-continue": the body goes out at once instead of after a second's wait.
  t->headers = curl_slist_append(nullptr, "Expect:");
  for (const HeaderField& h : request.headers)
    t->headers = curl_slist_append(t->headers, (h.name + ": " + h.value).c_str());
  if (request.sendsBody()) {
    t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.bodyType).c_str());
  }
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  // A PATCH goes out as a POST would, under its own method name.
  if (request.method == WebRequest::Method::Patch) {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PATCH");
  }
  if (request.sendsBody()) {
    // The size goes first: curl then copies that many bytes, where without it the copy would stop
    // at the first zero byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  } else if (request.method != WebRequest::Method::Get) {
    if (request.sendsMultipart()) {
      t->mime = curl_mime_init(e);
      for (const FormField& f : request.fields) {
        curl_mimepart* part = curl_mime_addpart(t->mime);
        curl_mime_name(part, f.name.c_str());
        curl_mime_data(part, f.value.data(), f.value.size());
      }
      for (const FilePart& f : request.files) {
        curl_mimepart* part = curl_mime_addpart(t->mime);
        curl_mime_name(part, f.name.c_str());
        curl_mime_filename(part, f.fileName.c_str());
        if (!f.contentType.empty()) curl_mime_type(part, f.contentType.c_str());
        curl_mime_data(part, reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
      }
      curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
    } else {
      std::string body = UrlEncoded(e, request.fields);
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
  }
  return t;
}

// A complete HTTP answer counts as success, so a 404 keeps its status and body. After a failure
// the partial body is dropped, and the size limit is checked first because curl itself would only
// speak of a write error.
WebResponse Finish(Transfer& t, CURLcode result) {
  WebResponse r;
  if (result != CURLE_OK) {
    if (t.tooLarge) {
      r.error = "the reply is larger than " + std::to_string(t.maxBodyBytes) + " bytes";
    } else {
      r.error = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(result));
    }
    return r;
  }
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  r.body = std::move(t.body);
  return r;
}

}  // namespace

struct CurlWebClient::Worker {
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, WebRequest>> queued;
  std::vector<std::pair<std::uint64_t, WebResponse>> finished;
  bool stopping = false;
  std::string caFile;
  CURLM* multi = nullptr;
  std::thread thread;

  explicit Worker(std::string ca) : caFile(std::move(ca)), multi(curl_multi_init()) {
    // Started in the body, when every member Run uses has been set up.
    thread = std::thread([this] { Run(); });
  }
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    // The wake-up ends a poll that could otherwise last up to a second. The multi handle is freed
    // only after the join, since Run uses it to its end.
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Add(std::uint64_t id, WebRequest request) {
    {
      std::lock_guard lock(mutex);
      queued.emplace_back(id, std::move(request));
    }
    // A wake-up sent while the worker is not polling makes its next poll return at once, so a
    // request queued just after the swap does not wait.
    curl_multi_wakeup(multi);
  }

  void Done(std::uint64_t id, WebResponse response) {
    std::lock_guard lock(mutex);
    finished.emplace_back(id, std::move(response));
  }

  void Run() {
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
      std::vector<std::pair<std::uint64_t, WebRequest>> incoming;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        incoming.swap(queued);
      }
      for (auto& [id, request] : incoming) {
        auto t = Prepare(id, request, caFile);
        if (!t) {
          WebResponse failed;
          failed.error = "the request could not be prepared";
          Done(id, std::move(failed));
          continue;
        }
        curl_multi_add_handle(multi, t->easy);
        running.emplace(t->easy, std::move(t));
      }
      int active = 0;
      curl_multi_perform(multi, &active);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = running.find(msg->easy_handle);
        if (it == running.end()) continue;
        // The response is taken first because removing the handle invalidates msg; the erase comes
        // last because it destroys the Transfer whose id Done needs.
        WebResponse response = Finish(*it->second, msg->data.result);
        curl_multi_remove_handle(multi, it->first);
        Done(it->second->id, std::move(response));
        running.erase(it);
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, t] : running)
      curl_multi_remove_handle(multi, easy);
  }
};

CurlWebClient::CurlWebClient(Options options) : options_(std::move(options)) {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlWebClient::~CurlWebClient() = default;

void CurlWebClient::Start(WebRequest request, Task<WebResponse> task) {
  if (!worker_) worker_ = std::make_unique<Worker>(options_.caFile);
  std::uint64_t id = nextId_++;
  waiting_.emplace(id, std::move(task));
  worker_->Add(id, std::move(request));
}

void CurlWebClient::Poll() {
  if (!worker_) return;
  std::vector<std::pair<std::uint64_t, WebResponse>> done;
  {
    std::lock_guard lock(worker_->mutex);
    done.swap(worker_->finished);
  }
  for (auto& [id, response] : done) {
    auto it = waiting_.find(id);
    if (it == waiting_.end()) continue;
    // The entry is gone and the lock released before Complete, so code it may run can start
    // another request.
    Task<WebResponse> task = std::move(it->second);
    waiting_.erase(it);
    task.Complete(std::move(response));
  }
}

}  // namespace engine
