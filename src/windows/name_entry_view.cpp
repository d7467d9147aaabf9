// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry Form5 on the screen: no close box, Escape does nothing, and the window is
// left only through "&OK" with a name the model accepts.

#include <QLineEdit>

#include "records/name_entry_window.h"
#include "table/game.h"
#include "windows/art/pictures.h"
#include "windows/fonts.h"
#include "windows/qt_platform.h"
#include "windows/twips.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba::views {

namespace {

class NameEntryView final : public ModelDialog {
  public:
    NameEntryView(Form5& form, Game& game, QWidget* parent)
        : ModelDialog(form, parent, {shownText(game, Form5::kCaption), 3630, 1335, true, false}),
          m_form(form) {
        ShapeStyle frame;
        frame.opaque = true;
        frame.dashDot = true;
        shape("Shape1", frame);

        m_text = new QLineEdit(this);
        m_text->setObjectName(QStringLiteral("Text1"));
        m_text->setMaxLength(static_cast<int>(Form5::kMaxLength));
        m_text->setAlignment(Qt::AlignCenter);
        m_text->setFont(timesFont(11.25, true));
        m_text->setToolTip(shownText(game, Form5::kCaption));
        m_text->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF00; color: black; }"));
        m_text->setGeometry(controlRect(form.Text1));
        m_text->setText(QString::fromStdString(form.Text1.caption));
        connect(m_text, &QLineEdit::textEdited, this, [this](const QString& text) {
            // The model keeps only what the records file can hold.
            m_form.type(text.toStdString());
            const QString kept = QString::fromStdString(m_form.Text1.caption);
            if (kept != text) m_text->setText(kept);
        });

        QPushButton* ok = button("Command1", sansFont(8.25, true));
        ok->setDefault(true);
        ok->setCursor(art::cursor("hand"));
        // After the model has judged the name: a refused one is selected again.
        connect(ok, &QPushButton::clicked, this, [this] {
            if (m_form.isOpen()) takeFocus();
        });

        bindBackground([] { return QColor(0xF0, 0xF0, 0xF0); }, [this] { return m_form.picture; });
        // The field shows the name as the model keeps it, whatever was typed into it.
        bindings().watch([this] { return m_form.Text1.caption; },
                         [this](const std::string& caption) {
                             const QString text = QString::fromStdString(caption);
                             if (m_text->text() != text) m_text->setText(text);
                         });
        onShown([this] { takeFocus(); });
        refresh();
        takeFocus();
    }

  private:
    // The focus goes into the name, its whole text selected, so that typing replaces it.
    void takeFocus() {
        m_text->setFocus(Qt::OtherFocusReason);
        if (m_form.textSelected) {
            m_text->end(false);
            m_text->home(true);
        }
    }

    Form5& m_form;
    QLineEdit* m_text = nullptr;
};

}  // namespace

std::unique_ptr<QDialog> makeNameEntryView(WindowModel& window, Game& game, QWidget* parent) {
    return std::make_unique<NameEntryView>(dynamic_cast<Form5&>(window), game, parent);
}

}  // namespace trimba::views
