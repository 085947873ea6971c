// The main menu: a borderless full-screen backdrop with seven picture buttons.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace skelder {

class frmMenu : public forms::Form {
 public:
  explicit frmMenu(forms::Runtime& runtime);

  forms::Image Image1;  // PLAY Game
  forms::Image Image2;  // Web-Site
  forms::Image Image3;  // About the author
  forms::Image Image4;  // Game Credit's
  forms::Image Image5;  // Email the author
  forms::Image Image6;  // Requirement's
  forms::Image Image7;  // Quit - Exit

  void Form_Load() override;
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();
  void Image6_Click();
  void Image7_Click();
};

}  // namespace skelder
