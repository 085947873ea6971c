// The title splash, shown after the studio logo.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace skelder {

class frmSplash1 : public forms::Form {
 public:
  explicit frmSplash1(forms::Runtime& runtime);

  forms::Label Label1;
  forms::Timer Timer1;

  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Timer1_Timer();
};

}  // namespace skelder
