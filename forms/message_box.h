// The runtime's own message box: the prompt, one OK button, no icon.
#pragma once

#include <string>

#include "forms/controls.h"
#include "forms/form.h"

namespace forms {

// Its texts are fixed at construction, so the runtime makes a new box for each message.
class MessageBoxForm : public Form {
 public:
  MessageBoxForm(Runtime& runtime, const std::string& caption, const std::string& prompt);
  void Form_Load() override;

  Label lblPrompt;
  CommandButton cmdOK;

 private:
  // Pixel sizes from Measure, converted to twips only when the descriptions are filled in.
  struct Layout {
    int text_width;
    int text_height;
    int client_width;
    int client_height;
  };
  // Target of the public constructor, taking the layout already measured.
  MessageBoxForm(Runtime& runtime, const std::string& caption, const std::string& prompt, const Layout& l);
  static Layout Measure(Runtime& rt, const std::string& caption, const std::string& prompt);
  static FormDesc Describe(Runtime& rt, const std::string& caption, const Layout& l);
  static LabelDesc PromptDesc(Runtime& rt, const std::string& prompt, const Layout& l);
  static CommandButtonDesc ButtonDesc(Runtime& rt, const Layout& l);
};

}  // namespace forms
