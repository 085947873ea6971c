// The requirements window: the stored requirements page, maximised, with one button that closes it.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace skelder {

class frmSystem : public forms::Form {
 public:
  explicit frmSystem(forms::Runtime& runtime);

  forms::CommandButton Command1;

  void Form_Load() override;
  void Command1_Click();
};

}  // namespace skelder
