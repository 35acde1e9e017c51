// The connectivity poll's result table and the no-network strip that the menu and the offices
// carry: which result raises the warning, which clears it, and the strip's language.
#include <gtest/gtest.h>

#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/state/CheckNConnection.hpp"
#include "game/state/ConnectionTest.hpp"
#include "tests/support/GameFixture.hpp"

using engine::HttpResult;
using game::CheckNConnection;
using game::ConnectionTest;

// Feeds results straight into the poll's handler, with no request made, and reads the effect on
// the warning of a ConnectionTest overlay placed in the current scene. The handler's node is found
// from the tree's root and the overlay from the scene, so the tests also cover the link between
// the two.
class ConnectivityTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto scene = std::make_unique<engine::Node2D>("Scene");
        scene->add_child(tree->scenes().create("Scenes/ConnectionTest"));
        tree->change_scene_to(std::move(scene));
        frame();
        // The overlay is fetched once the scene is in place, because the scene was moved into the
        // tree. The tree owns it, so the pointer holds for as long as this scene stays current.
        overlay = &tree->current_scene()->get<ConnectionTest>("ConnectionTest");
    }
    CheckNConnection& check() { return CheckNConnection::of(tree->root()); }
    std::string strip_text() { return overlay->warning->get<engine::Label>("Strip/Text").text; }
    ConnectionTest* overlay = nullptr;
};

TEST_F(ConnectivityTest, EachResultRaisesClearsOrLeavesTheWarning) {
    // Nothing means the warning stays as it was, shown or hidden, which is different from clearing
    // it.
    enum class Effect { Clears, Raises, Nothing };
    struct Case {
        HttpResult result;
        Effect effect;
        // Checked for rows that raise the warning; the other rows leave it unread.
        const char* message;
    };
    const Case cases[] = {
        {HttpResult::Success, Effect::Clears, ""},
        {HttpResult::CantConnect, Effect::Raises, "RESULT_CANT_CONNECT"},
        {HttpResult::CantResolve, Effect::Raises, "RESULT_CANT_RESOLVE"},
        {HttpResult::ConnectionError, Effect::Raises, "RESULT_CONNECTION_ERROR"},
        {HttpResult::NoResponse, Effect::Raises, "RESULT_NO_RESPONSE"},
        {HttpResult::ChunkedBodySizeMismatch, Effect::Raises, "RESULT_CHUNKED_BODY_SIZE_MISMATCH"},
        {HttpResult::BodySizeLimitExceeded, Effect::Raises, "RESULT_BODY_SIZE_LIMIT_EXCEEDED"},
        {HttpResult::RequestFailed, Effect::Raises, "RESULT_REQUEST_FAILED"},
        {HttpResult::DownloadFileCantOpen, Effect::Raises, "RESULT_DOWNLOAD_FILE_CANT_OPEN"},
        {HttpResult::DownloadFileWriteError, Effect::Raises, "RESULT_DOWNLOAD_FILE_WRITE_ERROR"},
        {HttpResult::RedirectLimitReached, Effect::Raises, "RESULT_REDIRECT_LIMIT_REACHED"},
        {HttpResult::Timeout, Effect::Raises, "RESULT_TIMEOUT"},  // a hung network is no network
        {HttpResult::TlsHandshakeError, Effect::Nothing, ""},
        {HttpResult::BodyDecompressFailed, Effect::Nothing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Both starting states are needed to tell the effects apart. From hidden, Clears and
        // Nothing both end hidden; from shown, Success ends hidden while TlsHandshakeError stays
        // shown. Likewise, Raises differs from Nothing just when starting hidden.
        for (bool shown_before : {false, true}) {
            overlay->warning->visible = shown_before;
            // Emptied before each call, so a message found afterwards was logged by this result
            // and not by an earlier row.
            log.clear();
            check().on_request_result(c.result, 0);
            const bool expected = c.effect == Effect::Clears   ? false
                                  : c.effect == Effect::Raises ? true
                                                               : shown_before;
            EXPECT_EQ(overlay->warning->visible, expected);
            if (c.effect == Effect::Raises) {
                EXPECT_TRUE(logged(c.message));
            }
        }
    }
    log.clear();
    // A failed handshake leaves the warning alone but must still leave a trace in the log.
    check().on_request_result(HttpResult::TlsHandshakeError, 0);
    EXPECT_TRUE(logged("SSL Handshake Error!!"));
}

TEST_F(ConnectivityTest, TheStripSpeaksThePlayersLanguageEvenWhenItChangesWhileShown) {
    // The language number is also the index into WARNING_TEXT, so 2 here must give entry 2.
    global().language = 2;
    check().on_request_result(HttpResult::CantConnect, 0);
    EXPECT_EQ(strip_text(), ConnectionTest::WARNING_TEXT[2]);
    global().language = 1;  // changed in the menu's options while the strip is up
    // No new result is sent after the change: one frame has to be enough for a strip already on
    // show to pick up the new language.
    frame();
    EXPECT_EQ(strip_text(), ConnectionTest::WARNING_TEXT[1]);
}

// The strip sits in the bottom-right corner of the view, clear of the top where the menu's tabs,
// the pause folder and the office's window are.
TEST_F(ConnectivityTest, TheStripLiesWholeInTheBottomRightCorner) {
    // Both edges are checked on each axis, so size counts as well as position. In a 1920 by 1080
    // view the strip must fit in the last 520 pixels across and the last 100 down: one starting at
    // y 1000 may be at most 80 high.
    const auto& strip = overlay->warning->get<engine::ColorRect>("Strip");
    EXPECT_GE(strip.position.y, 980);
    EXPECT_LE(strip.position.y + strip.size.y, 1080);
    EXPECT_GE(strip.position.x, 1400);
    EXPECT_LE(strip.position.x + strip.size.x, 1920);
}
