/*
 * Tests how the game learns which other app to promote, against a small HTTP server on a thread of
 * its own. A test starts a server with a canned answer, requests the id from its address, then
 * presses the store button and reads the promoted id out of the opened link. An unsound answer
 * must leave the built-in id in place.
 */
#include <arpa/inet.h>

#include "ServicesTest.h"
#include "engine/threads/Worker.h"
#include "game/services/DeviceServices.h"
#include "sdk/device/Device.h"

namespace common = pelmora::common;

namespace {

/// Answers one request on loopback; with an empty status it says nothing until the client hangs up.
class Server {
 public:
  Server(const std::string& status, const std::string& body) {
    auto* address = reinterpret_cast<sockaddr*>(&_address);
    socklen_t size = sizeof _address;
    EXPECT_EQ(bind(_socket, address, size) | listen(_socket, 1) | getsockname(_socket, address, &size), 0);
    // Captures copies of both strings, since the thread outlives the constructor's arguments.
    _thread = std::jthread([=, this] { serve(status, body); });
  }
  ~Server() { close(_socket); }

  std::string getAddress() const { return format("http://127.0.0.1:%d/", ntohs(_address.sin_port)); }
  std::string waitForRequest() {
    // Joining first makes the request complete and readable without a lock. A second call would
    // throw, as the thread is then no longer joinable.
    _thread.join();
    return _request;
  }

 private:
  void serve(const std::string& status, const std::string& body) {
    const int client = accept(_socket, nullptr, nullptr);
    char byte = 0;
    while ((status.empty() || !_request.ends_with("\r\n\r\n")) && recv(client, &byte, 1, 0) == 1) _request += byte;
    // No length is sent, so closing the connection marks the end of the body.
    const std::string reply = "HTTP/1.0 " + status + "\r\n\r\n" + body;
    // The client may have hung up already; without the flag the signal for a broken pipe would end
    // the test program.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }

  int _socket = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so the system picks a free one, which getsockname() stores here for
  // getAddress().
  sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::string _request;
  // Declared last, so it is destroyed, and thereby joined, before the members that serve() uses.
  std::jthread _thread;
};

class CrossPromotionTest : public ServicesTest {
 protected:
  // Keeps a proxy set in the environment from receiving the loopback requests.
  CrossPromotionTest() { setenv("no_proxy", "127.0.0.1", 1); }

  /// The id in the link that the store button opens; empty when it opens none.
  static std::string promotedId() {
    const auto& opened = sdk::device::getOpenedUrls();
    const std::size_t before = opened.size();
    common::showMoreAppInStore();
    return opened.size() > before ? opened.back().substr(std::string_view(build::kStoreWebLink).size()) : "";
  }
};

TEST_F(CrossPromotionTest, TakesOnlyASoundAnswer) {
  // A lone line break is an answer that names no app, whereas an empty body is no answer and
  // changes nothing.
  const struct {
    std::string status, body, id;
  } cases[] = {
      {"200 OK", "com.other.game_2\r\n", "com.other.game_2"},
      {"200 OK", "\r\n", ""},
      {"200 OK", "", "built.in"},
      {"200 OK", "x&next=elsewhere", "built.in"},
      {"200 OK", std::string(100'000, 'a'), "built.in"},
      {"404 Not Found", "missing", "built.in"},
      {"302 Found", "moved", "built.in"},
      {"", "never.sent", "built.in"},
  };
  for (const auto& [status, body, id] : cases) {
    Server server(status, body);
    // Puts the built-in id back, so that one case's answer cannot pass for the next one's.
    common::init("built.in");
    common::requestMoreAppId("1", "this.game", server.getAddress());
    run(2);
    EXPECT_TRUE(server.waitForRequest().starts_with("GET /adt.php?type=1&package=this.game "));
    EXPECT_EQ(promotedId(), id) << status;
  }
}

TEST_F(CrossPromotionTest, AnAnswerFromTheRequestThreadReachesTheGame) {
  Server server("200 OK", "com.other.game");
  engine::Worker::setLockstep(false);
  common::requestMoreAppId("1", "this.game", server.getAddress());
  engine::Worker::setLockstep(true);  // or the link would really open
  EXPECT_TRUE(waitUntil([] { return promotedId() == "com.other.game"; }));
}

}  // namespace
