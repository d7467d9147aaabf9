// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows of the additions: the statistics (modal), the deal history (kept open beside
// the table) and the table of every kind of hand that the rules window opens.

#include <QDialog>
#include <QWidget>
#include <memory>

#include "base/window_model.h"

class QPlainTextEdit;

namespace trimba {

class Game;
class HistoryWindow;

namespace views {

std::unique_ptr<QDialog> makeStatisticsView(WindowModel& window, Game& game, QWidget* parent);

// The table of the points of every kind of hand, from 10 to 33.
class PointsTableDialog final : public QDialog {
  public:
    PointsTableDialog(const Game& game, QWidget* parent);
};

}  // namespace views

// The window "История раздач": it shows the history window's model and follows it, open or
// closed; its close box closes the model.
class HistoryView final : public QWidget {
  public:
    HistoryView(HistoryWindow& model, QWidget* parent);
    // Brings the window to its model: shown while the model is open, its text when it changed.
    void refresh();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    HistoryWindow& m_model;
    QPlainTextEdit* m_text = nullptr;
    int m_shownRevision = -1;
    bool m_placed = false;
};

}  // namespace trimba
