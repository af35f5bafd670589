// The window hosts' own keys: what each does as it goes down, held down or
// with Alt, and what watching a recording makes of the player's inputs.
#include "host/common/host_keys.h"

#include <gtest/gtest.h>

namespace {

using A = KeyAction;
using K = HostKey;

TEST(HostKeys, EachKeyFirstHeldDownAndWithAlt) {
    struct Case {
        K key;
        A first;
        A heldDown;
        A withAlt;
    };
    const Case cases[] = {
        {K::Other, A::None, A::None, A::None},
        // Only the volume steps repeat.
        {K::Minus, A::Softer, A::Softer, A::Softer},
        {K::KeypadMinus, A::Softer, A::Softer, A::Softer},
        {K::Equals, A::Louder, A::Louder, A::Louder},
        {K::Plus, A::Louder, A::Louder, A::Louder},
        {K::KeypadPlus, A::Louder, A::Louder, A::Louder},
        {K::M, A::Mute, A::Held, A::Mute},
        {K::Escape, A::Escape, A::Held, A::Escape},
        {K::P, A::Pause, A::Held, A::Pause},
        // Alt+Enter is full screen, as F11 is.
        {K::F11, A::FullScreen, A::Held, A::FullScreen},
        {K::Enter, A::Enter, A::Held, A::FullScreen},
        {K::KeypadEnter, A::Enter, A::Held, A::FullScreen},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HostKeyAction(c.key, false, false), c.first) << "key " << int(c.key);
        EXPECT_EQ(HostKeyAction(c.key, true, false), c.heldDown) << "key " << int(c.key);
        EXPECT_EQ(HostKeyAction(c.key, false, true), c.withAlt) << "key " << int(c.key);
        // Held down with Alt, a key that does not repeat still does nothing.
        EXPECT_EQ(HostKeyAction(c.key, true, true), c.heldDown) << "key " << int(c.key);
    }
}

TEST(HostKeys, WatchingEscapeStopsAndTheTapsAndEnterDoNothing) {
    struct Case {
        PromptInput input;
        WatchedInput watched;
    };
    const Case cases[] = {
        {PromptInput::Escape, WatchedInput::Stops},     {PromptInput::Tap, WatchedInput::Nothing},
        {PromptInput::Start, WatchedInput::Nothing},    {PromptInput::Enter, WatchedInput::Nothing},
        {PromptInput::PauseKey, WatchedInput::AsLive},  {PromptInput::FocusLost, WatchedInput::AsLive},
        {PromptInput::FocusBack, WatchedInput::AsLive},
    };
    for (const Case& c : cases) EXPECT_EQ(WhileWatching(c.input), c.watched) << "input " << int(c.input);
}

}  // namespace
