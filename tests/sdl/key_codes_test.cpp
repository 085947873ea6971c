// Keys that xdotool on a US layout cannot show: other layouts, the keypad, rarer keys.
#include <gtest/gtest.h>

#include <ostream>

#include "forms/host.h"
#include "forms/hosts/sdl/input_translator.h"
#include "forms/hosts/sdl/key_codes.h"

namespace sdl_test {
namespace {

namespace vk = forms::vk;

// `scancode` is the key's physical position and `sym` is what the layout puts there. Keeping them
// apart lets a case make the two disagree and show which one decides. An `expected` of 0 means the
// key has no code.
struct VirtualKeyCase {
  const char* name;
  SDL_Scancode scancode;
  SDL_Keycode sym;
  Uint16 mod;
  int expected;
};

void PrintTo(const VirtualKeyCase& c, std::ostream* os) { *os << c.name; }

class VirtualKeyTest : public ::testing::TestWithParam<VirtualKeyCase> {};

TEST_P(VirtualKeyTest, MapsToTheClassicCode) {
  const VirtualKeyCase& c = GetParam();
  // Zeroed first, so that the fields the case doesn't set hold known values.
  SDL_Keysym key{};
  key.scancode = c.scancode;
  key.sym = c.sym;
  key.mod = c.mod;
  EXPECT_EQ(forms::sdl::VirtualKey(key), c.expected);
}

// Letters follow the layout: position Q with symbol a gives 'A'. The digit row follows position:
// key 1 with symbol & still gives '1'. Keypad 7 depends on Num Lock, giving 0x60 + 7 = 0x67 with
// it and Home without. Left and right modifiers share one code.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(
        // French layout: the key that types an a sits where a US q is; its digit row types punctuation.
        VirtualKeyCase{"LetterByLayout", SDL_SCANCODE_Q, SDLK_a, 0, 'A'},
        VirtualKeyCase{"DigitRowByPosition", SDL_SCANCODE_1, SDLK_AMPERSAND, 0, '1'},
        VirtualKeyCase{"Zero", SDL_SCANCODE_0, SDLK_0, 0, '0'},
        VirtualKeyCase{"KeypadDigitWithNumLock", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, 0x67},
        VirtualKeyCase{"KeypadWithoutNumLock", SDL_SCANCODE_KP_7, SDLK_KP_7, 0, vk::Home},
        VirtualKeyCase{"KeypadEnter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, vk::Return},
        VirtualKeyCase{"F12", SDL_SCANCODE_F12, SDLK_F12, 0, vk::F12},
        VirtualKeyCase{"RightShift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT, vk::Shift},
        VirtualKeyCase{"RightCtrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0, vk::Control},
        VirtualKeyCase{"AltGr", SDL_SCANCODE_RALT, SDLK_RALT, 0, vk::Menu},
        VirtualKeyCase{"PageDown", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, vk::PageDown},
        VirtualKeyCase{"Semicolon", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 0, 0xBA},
        VirtualKeyCase{"NoClassicCode", SDL_SCANCODE_MUTE, SDLK_MUTE, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An `expected` of 0 means that the key and modifiers make no control character.
struct ControlCase {
  const char* name;
  int key;
  int modifiers;
  std::uint32_t expected;
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class ControlCharacterTest : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlCharacterTest, TypesWhatTheClassicDesktopTypes) {
  EXPECT_EQ(forms::sdl::ControlCharacter(GetParam().key, GetParam().modifiers), GetParam().expected);
}

// Ctrl with a letter gives the letter less 64, so 'Z' (90) becomes 26. Ctrl turns Enter's 13 into
// 10 and leaves Tab with nothing, while Alt suppresses the character even when Ctrl is held too.
INSTANTIATE_TEST_SUITE_P(
    Keys, ControlCharacterTest,
    ::testing::Values(ControlCase{"Enter", vk::Return, 0, 13}, ControlCase{"CtrlEnter", vk::Return, forms::kCtrl, 10},
                      ControlCase{"ShiftEnter", vk::Return, forms::kShift, 13},
                      ControlCase{"CtrlZ", 'Z', forms::kCtrl, 26}, ControlCase{"CtrlTab", vk::Tab, forms::kCtrl, 0},
                      ControlCase{"AltEnter", vk::Return, forms::kAlt, 0},
                      ControlCase{"AltCtrlA", 'A', forms::kAlt | forms::kCtrl, 0},
                      ControlCase{"PlainLetter", 'A', 0, 0}, ControlCase{"Arrow", vk::Left, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeUtf8, GivesCodePointsAndKeepsStrayBytes) {
  // One sequence of each length from one to four bytes. For C3 A9 the payload bits are 3 and 0x29,
  // and 3 * 64 + 0x29 = 0xE9.
  EXPECT_EQ(forms::sdl::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
            (std::u32string{'a', 0xE9, 0x20AC, 0x1F600}));
  // FF can't start a sequence and the final C3 has no byte after it, so each is kept as its own
  // value. The literal is split because a b straight after \xFF would be read as another hex
  // digit.
  EXPECT_EQ(forms::sdl::DecodeUtf8("\xFF" "b\xC3"), (std::u32string{0xFF, 'b', 0xC3}));
}

}  // namespace
}  // namespace sdl_test
