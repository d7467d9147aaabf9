// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window of the game into PNG files, for looking at the windows without playing
// up to them: the table at its start and in the middle of a deal, and every modal window:
// window_shots OUTDIR [--english] [--table WIDTHxHEIGHT]. Every run draws the same pictures,
// so that two builds can be compared pixel by pixel. --english shows the game in English;
// --table gives the table window that size (the table shows larger in a larger window). Run
// with QT_QPA_PLATFORM=offscreen, and with QT_SCALE_FACTOR=2 for the pictures of a screen at
// twice the density.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <QMessageBox>
#include <QPainter>

#include "additions/table_additions.h"
#include "base/clock.h"
#include "base/platform.h"
#include "base/random.h"
#include "records/name_entry_window.h"
#include "records/records_window.h"
#include "settings/card_back_window.h"
#include "settings/information_windows.h"
#include "settings/speed_window.h"
#include "showdown/showdown_rules.h"
#include "table/game.h"
#include "table/table_layout.h"
#include "windows/additions_views.h"
#include "windows/fonts.h"
#include "windows/modal_views.h"
#include "windows/table_app.h"
#include "windows/window_views.h"

namespace {

using namespace trimba;

class QuietPlatform final : public Platform {
  public:
    MsgAnswer messageBox(const MessageBoxRequest&) override { return MsgAnswer::Ok; }
    void showModal(WindowModel& window) override { window.show(); }
    void playSound(const std::string&) override {}
    void quit() override {}
};

bool save(QWidget& widget, const QString& file) {
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
    const bool saved = widget.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    return saved;
}

bool shoot(WindowModel& window, Game& game, const QString& file) {
    const ModalViewMaker* maker = findModalView(window.name());
    if (!maker) {
        std::fprintf(stderr, "no view for %s\n", window.name().c_str());
        return false;
    }
    game.translate(window);
    window.show();
    window.decorate(game.iconFrame, game.Lbl_time.caption, game.Lbl_date.caption);
    std::unique_ptr<QDialog> view = (*maker)(window, game, nullptr);
    view->show();
    const bool saved = save(*view, file);
    view->hide();
    window.close();
    return saved;
}

// The table window as the game starts, then in the middle of a deal on the wood: cards dealt,
// the user to act with the stake panel open, an opponent's word shown.
bool shootTable(const QString& dir, Language language, QSize size) {
    VirtualClock clock;
    Random random(1);
    QTemporaryDir files;
    TableApp app(clock, random, GameSetup{files.path().toStdString(), false});
    Game& game = app.game();
    game.setLanguage(language);
    TableWindow& window = app.window();
    if (size.isValid()) window.resize(size);
    window.show();
    window.refresh();
    bool ok = save(window, dir + "/Form1-start.png");

    game.picture = "wood";
    const char* faces[] = {"ka", "c0", "hh"};
    for (Seat seat = 0; seat < kSeats; ++seat) {
        for (int k = 1; k <= 3; ++k) {
            Control& card = game.card(seat, k);
            card.left = cardPlace(seat, k).left;
            card.top = cardPlace(seat, k).top;
            card.picture = seat == 0 ? faces[k - 1] : "back3";
        }
    }
    for (Control* b : {&game.Command1, &game.Command2, &game.Command3, &game.Command10})
        b->enabled = true;
    game.Frame1.visible = true;
    game.Shape2.visible = true;
    game.l_wm.visible = true;
    game.l_w1.visible = true;
    game.l_bank.caption = "70 $";
    game.Lbl_time.caption = "10:00:00";
    game.Lbl_date.caption = "01.01.2026";
    window.refresh();
    ok &= save(window, dir + "/Form1-deal.png");

    // The showdown's message box as the game shows it, with its title whole.
    QTimer::singleShot(100, [&ok, dir] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ok &= save(*box, dir + "/MessageBox-showdown.png");
            box->close();
        }
    });
    app.platform().messageBox(
        {game.text(TRIMBA_TEXT("Showdown", "При данной раздаче выиграл Трус.")),
         game.text(TRIMBA_TEXT("Showdown", "Вскрытие показало, что ...")), MsgButtons::Ok,
         MsgIcon::None});
    window.hide();
    return ok;
}

// The table at a showdown with every addition on: the points of the seats still in the deal
// (the winner's marked), the others' last words, and the showdown's message over the table.
// Also the history of that deal and the statistics of a few games.
bool shootAdditions(const QString& dir, Language language) {
    VirtualClock clock;
    Random random(1);
    QTemporaryDir files;
    TableApp app(clock, random, GameSetup{files.path().toStdString(), false});
    Game& game = app.game();
    game.setLanguage(language);
    TableAdditions& additions = app.additions();
    for (const char* on : {"showPoints", "lastWords"})
        additions.menu(on);
    TableWindow& window = app.window();
    window.show();

    // The message box lies in the middle of the table, as the system places it over its
    // window. A deal as the game leaves it at its showdown: Трус folded, the user and Бывалый
    // opened.
    const char* cards[kSeats][3] = {
        {"ka", "kk", "hh"}, {"b0", "pj", "cq"}, {"ba", "bk", "c0"}, {"pa", "pk", "pq"}};
    const int places[kSeats][2] = {{4320, 6000}, {840, 3360}, {4320, 720}, {7800, 3360}};
    for (Seat seat = 0; seat < kSeats; ++seat)
        for (int k = 1; k <= 3; ++k) {
            game.handCards[seat][k] = cards[seat][k - 1];
            Control& c = game.card(seat, k);
            c.picture = cards[seat][k - 1];
            c.left = seat == 1 ? 10200 : places[seat][0] + 1200 * (k - 1);
            c.top = seat == 1 ? 720 : places[seat][1];
        }
    game.score = {32, -1, -2, 31};
    game.denmy = 310;
    game.denc1 = 440;
    game.denc2 = 450;
    game.denc3 = 300;
    game.bank = 500;
    game.stav = 40;
    game.Lbl_time.caption = "10:00:00";
    game.Lbl_date.caption = "01.01.2026";
    game.afterStep();
    additions.dealt({true, true, true, true});
    additions.spoke(1, 5, "пас.", 0);
    additions.spoke(2, 5, "пас.", 0);
    additions.spoke(3, 1, "поддерживаю.", 40);

    // The user's turn with the chance shown: counted on its thread, shown when ready.
    for (Control* b : {&game.Command1, &game.Command2, &game.Command3, &game.Command10})
        b->enabled = true;
    game.l_wm.visible = true;
    additions.menu("chances");
    game.afterStep();
    for (int k = 0; k < 200 && additions.chance.caption.find("считается") != std::string::npos;
         ++k) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    window.refresh();
    bool ok = save(window, dir + "/Form1-chance.png");
    for (Control* b : {&game.Command1, &game.Command2, &game.Command3, &game.Command10})
        b->enabled = false;
    game.l_wm.visible = false;
    additions.spoke(3, 4, "вскрываюсь.", 80);
    const ShowdownOutcome outcome =
        decideShowdown(game.score, [&game](const Text& t) { return game.text(t); });
    additions.showdownOpened(outcome);
    game.afterStep();
    window.refresh();
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
    QPixmap table = window.grab();
    QMessageBox box(QMessageBox::NoIcon,
                    shownText(game, TRIMBA_TEXT("Showdown", "Вскрытие показало, что ...")),
                    QString::fromStdString(outcome.text), QMessageBox::NoButton);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.show();
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
    const QPixmap message = box.grab();
    box.hide();
    {
        QPainter p(&table);
        const QSizeF logical = QSizeF(table.size()) / table.devicePixelRatio();
        const QSizeF boxSize = QSizeF(message.size()) / message.devicePixelRatio();
        p.drawPixmap(QPointF((logical.width() - boxSize.width()) / 2,
                             (logical.height() - boxSize.height()) / 2),
                     message);
    }
    ok &= table.save(dir + "/Form1-showdown.png");
    std::printf("%s %s\n", ok ? "wrote" : "could not write",
                qPrintable(dir + "/Form1-showdown.png"));

    additions.menu("history");
    additions.potPaid(outcome, 500, 500);
    HistoryView history(additions.historyWindow(), nullptr);
    history.refresh();
    ok &= save(history, dir + "/History.png");
    history.hide();
    window.hide();

    // The statistics of a few games, read from their file as the game reads them.
    Statistics sample;
    sample.gameWon(754);
    sample.gameLost();
    sample.gameWon(1210);
    sample.gameWon(631);
    sample.gameAbandoned();
    for (int d = 0; d < 180; ++d)
        sample.dealPlayed(d % 3 == 0, d == 90 ? 1240 : 60 + d);
    const std::string statisticsPath = files.path().toStdString() + "/statistics.txt";
    StatisticsFile(statisticsPath).save(sample);
    Settings settings;
    TableAdditions kept(game, settings, statisticsPath);
    ok &= shoot(kept.statisticsWindow(), game, dir + "/Statistics.png");

    views::PointsTableDialog points(game, nullptr);
    points.show();
    ok &= save(points, dir + "/PointsTable.png");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFonts();
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_shots OUTDIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    Language language = Language::Russian;
    QSize tableSize;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--english") {
            language = Language::English;
        } else if (arg == "--table" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2) tableSize = QSize(w, h);
        } else {
            std::fprintf(stderr, "window_shots: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    QDir().mkpath(dir);
    registerWindowViews();

    QuietPlatform platform;
    VirtualClock clock;
    Random random(1);
    QTemporaryDir files;  // the records file with its preset rows
    GameSetup setup;
    setup.directory = files.path().toStdString();
    setup.decorations = false;
    Game game(platform, clock, random, setup);
    game.setLanguage(language);
    game.record1();
    game.Lbl_time.caption = "10:00:00";
    game.Lbl_date.caption = "01.01.2026";

    bool ok = shootTable(dir, language, tableSize);
    ok &= shootAdditions(dir, language);
    const auto path = [&](const char* name) { return dir + "/" + name + ".png"; };
    {
        Form2 w(game);
        ok &= shoot(w, game, path("Form2"));
    }
    {
        game.nnn = 2;
        Form3 w(game);
        ok &= shoot(w, game, path("Form3"));
    }
    ok &= shoot(game.nameEntry(), game, path("Form5"));
    {
        Form7 w(game);
        ok &= shoot(w, game, path("Form7"));
    }
    for (const auto& [surface, name] :
         {std::pair{0, "Form6-green"}, {1, "Form6-wood"}, {2, "Form6-blue"}, {3, "Form6-black"}}) {
        game.ssh = surface;
        game.backColor = surface == 2 ? 0x0000C0 : surface == 3 ? 0x000000 : 0x008000;
        game.picture = surface == 1 ? "wood" : "";
        Form6 w(game);
        ok &= shoot(w, game, path(name));
    }
    {
        Form8 w;
        ok &= shoot(w, game, path("Form8"));
    }
    {
        Form4 w;
        ok &= shoot(w, game, path("Form4"));
    }
    {
        frmSplash w(game);
        ok &= shoot(w, game, path("frmSplash"));
    }
    return ok ? 0 : 1;
}
