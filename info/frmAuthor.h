// The about-the-author window: a short biography and the author's contacts, shown modal.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace skelder {

class frmAuthor : public forms::Form {
 public:
  explicit frmAuthor(forms::Runtime& runtime);

  forms::Frame Frame1;
  forms::TextBox Text1;  // inside Frame1
  forms::Frame Frame2;
  forms::TextBox Text2;  // inside Frame2
  forms::CommandButton cmdOk;

  void Frame1_MouseMove(int Button, int Shift, float X, float Y);
  void Frame2_MouseMove(int Button, int Shift, float X, float Y);
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void cmdOk_Click();
};

}  // namespace skelder
