/*
 * Builds a message box whose size follows from its text. Measure works out one Layout in pixels,
 * and the describing functions turn it into twips for the form, the label and the button, so all
 * three share the same measurements. The finished form centres itself when loaded and unloads
 * itself when OK is clicked, which is what ends a modal wait on it.
 */
#include "forms/message_box.h"

#include <algorithm>

#include "forms/look/classic.h"
#include "forms/runtime.h"
#include "forms/text_lines.h"

namespace forms {

namespace {

// Classic message box proportions, in pixels at 96 dpi.
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kGap = 16;

// 15 twips per pixel corresponds to 96 dpi, so sizes pass through unchanged there. At 12 twips per
// pixel, 75 becomes 93.75 and rounds to 94.
int Scaled(const Runtime& rt, int at96) { return static_cast<int>(at96 * 15.0 / rt.TwipsPerPixel() + 0.5); }

}  // namespace

MessageBoxForm::Layout MessageBoxForm::Measure(Runtime& rt, const std::string& caption,
                                               const std::string& prompt) {
  FontEngine& fonts = rt.host().Fonts();
  const FontFace face = look::DialogFont(rt.TwipsPerPixel());
  const FontFace title = look::DialogFont(rt.TwipsPerPixel(), true);
  // Zeroed because text_width is the starting value of the running maximum below.
  Layout l{};
  const std::vector<std::string> lines = SplitLines(prompt);
  for (const std::string& line : lines) l.text_width = std::max(l.text_width, fonts.TextWidth(face, line));
  l.text_height = static_cast<int>(lines.size()) * fonts.Metrics(face).height();
  const int margin = Scaled(rt, kMargin);
  const int button_w = Scaled(rt, kButtonWidth);
  // The widest need wins: the prompt, the button, the caption in its bold-flagged title font, or a
  // fixed minimum.
  l.client_width = std::max({l.text_width + 2 * margin + Scaled(rt, 6), button_w + 2 * margin,
                             fonts.TextWidth(title, caption) + Scaled(rt, 48), Scaled(rt, 120)});
  // At 96 dpi a prompt 26 pixels high gives 12 + 26 + 16 + 23 + 12 = 89. ButtonDesc counts up from
  // the bottom edge and lands at 54, just below the gap, so both must use the same constants.
  l.client_height = margin + l.text_height + Scaled(rt, kGap) + Scaled(rt, kButtonHeight) + margin;
  return l;
}

FormDesc MessageBoxForm::Describe(Runtime& rt, const std::string& caption, const Layout& l) {
  FormDesc d;
  d.name = "MsgBox";
  d.caption = caption;
  d.border = BorderStyle::FixedDialog;
  d.min_button = false;
  d.max_button = false;
  d.show_in_taskbar = false;
  d.width = rt.ToTwips(l.client_width);
  d.height = rt.ToTwips(l.client_height);
  return d;
}

LabelDesc MessageBoxForm::PromptDesc(Runtime& rt, const std::string& prompt, const Layout& l) {
  LabelDesc d;
  d.name = "lblPrompt";
  d.caption = prompt;
  d.transparent = true;
  d.left = d.top = rt.ToTwips(Scaled(rt, kMargin));
  d.width = rt.ToTwips(l.text_width + 2);
  d.height = rt.ToTwips(l.text_height);
  return d;
}

CommandButtonDesc MessageBoxForm::ButtonDesc(Runtime& rt, const Layout& l) {
  const int w = Scaled(rt, kButtonWidth), h = Scaled(rt, kButtonHeight);
  CommandButtonDesc d;
  d.name = "cmdOK";
  d.caption = "OK";
  // The one button is both default and cancel, so Enter and Escape both reach it through the
  // runtime's key handling.
  d.is_default = true;
  d.cancel = true;
  d.width = rt.ToTwips(w);
  d.height = rt.ToTwips(h);
  d.left = rt.ToTwips((l.client_width - w) / 2);
  d.top = rt.ToTwips(l.client_height - Scaled(rt, kMargin) - h);
  return d;
}

// Delegates so that Measure runs once, before the base form and the controls that need its result
// are constructed.
MessageBoxForm::MessageBoxForm(Runtime& rt, const std::string& caption, const std::string& prompt)
    : MessageBoxForm(rt, caption, prompt, Measure(rt, caption, prompt)) {}

MessageBoxForm::MessageBoxForm(Runtime& rt, const std::string& caption, const std::string& prompt,
                               const Layout& l)
    : Form(rt, Describe(rt, caption, l)), lblPrompt(*this, PromptDesc(rt, prompt, l)), cmdOK(*this, ButtonDesc(rt, l)) {
  // Unloading from inside the button's own handler works because the runtime keeps the object
  // until the handler has returned.
  cmdOK.OnClick = [this] { runtime().Unload(*this); };
}

void MessageBoxForm::Form_Load() {
  // Centred on the screen, over whatever is up.
  Move((runtime().ScreenWidth() - Width()) / 2, (runtime().ScreenHeight() - Height()) / 2);
}

}  // namespace forms
