// The studio logo: the program's start-up window.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace skelder {

class frmDirectX : public forms::Form {
 public:
  explicit frmDirectX(forms::Runtime& runtime);

  forms::Label Label1;
  forms::Timer Timer1;

  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Timer1_Timer();
};

}  // namespace skelder
