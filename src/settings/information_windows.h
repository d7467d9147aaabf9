// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows that only inform: the rules Form6, the about window Form8, the advertisement
// Form4 and the splash frmSplash.

#include <array>
#include <cstdint>
#include <string>

#include "base/control.h"
#include "base/scheduler.h"
#include "base/window_model.h"

namespace trimba {

class Game;

// The rules window: the rules text, examples of scored hands made of the table's own card
// faces, and the bottom strip with the clock and the date.
class Form6 final : public WindowModel {
  public:
    static constexpr Text kCaption = TRIMBA_TEXT("Rules", "Правила игры \"Тримба\"");
    static constexpr int kWidth = 11910, kHeight = 8625;  // twips, inside the borders

    explicit Form6(Game& game);

    // Takes the table's surface and fills the examples from the table's face pictures.
    void activate() override;
    // Command1 closes; Label2(0), the product line, opens the advertisement window.
    bool click(const std::string& control) override;
    // The icon frame reaches the cursor and picture1; the wall clock reaches the strip.
    void decorate(const std::string& frame, const std::string& timeText,
                  const std::string& dateText) override;

    // The rules text: its eight sentences joined by single blanks.
    static Text rulesText();

    std::array<Control, 14> Label1;  // Label1(0) .. Label1(13): the point labels, heading, rules
    std::array<Control, 24> Image1;  // Image1(0) .. Image1(23): the example cards
    Control picture1, Label7, Label2, Label11, Image5, Label12, Label10, Image6, Lbl_date, Label9,
        Image7, Lbl_time;  // the bottom strip; Label2 is Label2(0), the product line
    Control Command1;
    std::uint32_t backColor = 0x008000;  // the table's surface: colour and picture
    std::string picture;
    std::string cursorFrame = "ico0";  // the animated mouse cursor

  private:
    Game& m_game;
};

// The about window: version, the makers' credits and the program's icon.
class Form8 final : public WindowModel {
  public:
    static constexpr Text kCaption = TRIMBA_TEXT("About", "О программе ...");
    static constexpr int kWidth = 5505, kHeight = 2460;

    Form8();

    // Image1 takes the table window's icon.
    void activate() override;
    bool click(const std::string& control) override;
    void decorate(const std::string& frame, const std::string& timeText,
                  const std::string& dateText) override;

    Control Label5, Image2, Image1, Image3, Label1, Label2, Label3, Label4, Shape1, Command1;
};

// The advertisement window: the makers' notices, the statement of ownership and the offer
// of work.
class Form4 final : public WindowModel {
  public:
    static constexpr Text kCaption = TRIMBA_TEXT("Advertisement", "Реклама и Авторские права");
    static constexpr int kWidth = 9330, kHeight = 4920;

    Form4();

    bool click(const std::string& control) override;
    // The icon frame reaches the cursor, the window icon and Picture1.
    void decorate(const std::string& frame, const std::string& timeText,
                  const std::string& dateText) override;

    Control Shape1, Image1, Label1, Label15, Label5, Label6, Label2, Label4, Label3, Picture1,
        Command1;
    std::string picture;               // the window's background picture (the wood)
    std::string cursorFrame = "ico0";  // the animated mouse cursor and window icon
};

// The splash window: shown at start-up for six seconds, with its blinking icons.
class frmSplash final : public WindowModel {
  public:
    static constexpr int kWidth = 7320, kHeight = 4305;

    explicit frmSplash(Game& game);
    ~frmSplash() override;
    void activate() override;
    void decorate(const std::string& frame, const std::string& timeText,
                  const std::string& dateText) override;
    // The splash lasts its six seconds; nothing closes it earlier.
    bool hasCloseBox() const override { return false; }
    void closeBox() override {}

    // Positions of the controls inside Frame1 are relative to the frame.
    Control Frame1, lblCompanyProduct, lblProductName, Label3, Image6, Image7, imgLogo, Image2,
        Image8, Image1, Image5, Image3, Image4, Im, Label2, lblConsultant, lblCompany, Label1,
        lblWarning;
    std::uint32_t backColor = 0x0000FF;  // blue, under the wood picture
    std::string picture = "wood";
    int blinks = 0;  // ticks of Timer2 since the window was created

  private:
    void Timer1_Timer();
    void Timer2_Timer();

    Game& m_game;
    TimerId m_timer1 = -1;
    TimerId m_timer2 = -1;
};

}  // namespace trimba
