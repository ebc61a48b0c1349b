#include "game/services/HttpRequest.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/threads/MainThread.h"
#include "engine/threads/Worker.h"

namespace {

constexpr long kTimeoutSeconds = 5;
constexpr long kFirstSuccess = 200;
constexpr long kLastSuccess = 299;

struct Body {
  std::size_t maxSize;
  std::string bytes;
};

/// Taking less than was offered makes the transfer fail.
std::size_t receive(char* chunk, std::size_t, std::size_t size, void* target) {
  Body& body = *static_cast<Body*>(target);
  if (body.bytes.size() + size > body.maxSize) return 0;
  body.bytes.append(chunk, size);
  return size;
}

std::optional<std::string> get(const std::string& url, std::size_t maxSize) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  if (!handle) return std::nullopt;
  Body body{maxSize};
  curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);
  // A service that never answers would otherwise hold its thread and connection for the whole run.
  curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);  // time-outs by signal are unsafe beside other threads

  long status = 0;
  if (curl_easy_perform(handle.get()) == CURLE_OK) curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
  // An error page is the server's own text, not an answer, however much it looks like one.
  if (status < kFirstSuccess || status > kLastSuccess) return std::nullopt;
  return body.bytes;
}

}  // namespace

void requestText(const std::string& url, std::size_t maxSize, std::function<void(const std::string&)> onAnswer) {
  static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!curlReady) return;
  const auto request = [url, maxSize, onAnswer = std::move(onAnswer)] {
    if (const auto text = get(url, maxSize)) engine::mainThread::post([onAnswer, text] { onAnswer(*text); });
  };
  // In lockstep the answer, or its absence, lands on a repeatable frame.
  if (engine::Worker::isLockstep()) return engine::mainThread::post(request);
  try {
    // Not a Worker: quitting would wait for the answer.
    std::thread(request).detach();
  } catch (const std::system_error&) {
    // No thread is as good as no network.
  }
}
