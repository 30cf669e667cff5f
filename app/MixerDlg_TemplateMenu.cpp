#include "app/MixerDlg.h"

#include "app/CopyFormatTable.h"
#include "dialogkit/DialogTemplate.h"
#include "res/Resource.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QRadioButton>

namespace {

// A template may be thousands of characters long: its item shows the start.
constexpr int kShownAverageCharacters = 40;

// One line whatever the template holds: a tab would start the key's column,
// and "&" would be a mnemonic.
QString itemText(const QMenu& menu, int index, QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    const QFontMetrics metrics(menu.font());
    text = metrics.elidedText(text, Qt::ElideRight, kShownAverageCharacters * metrics.averageCharWidth());
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    const QString key =
        QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + index)).toString(QKeySequence::NativeText);
    return QStringLiteral("&%1  %2\t%3").arg(index + 1).arg(text, key);
}

} // namespace

// Each item is a click on its radio button, which are no tab stops (Alt+1 to
// Alt+5 are their keys).
void CMixerDlg::BuildTemplateMenu(const QString& title)
{
    m_pTemplateMenu = m_pContextMenu->addMenu(title);
    m_pTemplateMenu->setObjectName(QStringLiteral("TemplateMenu"));
    auto* group = new QActionGroup(m_pTemplateMenu);
    const QList<QRadioButton*> radios = radioGroup(this, IDC_SELECT1);
    for (int i = 0; i < radios.size(); ++i) {
        QAction* action = m_pTemplateMenu->addAction(QString());
        action->setObjectName(QStringLiteral("Template%1").arg(i + 1));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, radios[i], &QAbstractButton::click);
    }
}

// The templates as the edits show them, the checked one as the radio buttons
// have it (none when a stored choice is out of range).
void CMixerDlg::ShowTemplateTexts()
{
    const QList<QAction*> actions = m_pTemplateMenu->actions();
    const std::array<QString, 5> texts = shownCopyFormats(*this);
    const int checked = shownStringSelect(*this);
    for (int i = 0; i < actions.size(); ++i) {
        actions[i]->setText(itemText(*m_pTemplateMenu, i, texts[static_cast<std::size_t>(i)]));
        actions[i]->setChecked(i == checked);
    }
}
