#include "details/CopyButton.h"

namespace {

constexpr char kCopy[] = QT_TRANSLATE_NOOP("CopyButton", "Copy");
// Said for a moment after a copy, in place of "Copy".
constexpr char kCopied[] = QT_TRANSLATE_NOOP("CopyButton", "Copied");
// Long enough to be read, short enough to be gone before the next copy.
constexpr int kCopiedMs = 1500;

} // namespace

CopyButton::CopyButton(const QString& objectName, QWidget* parent) : QPushButton(tr(kCopied), parent)
{
    setObjectName(objectName);
    const QSize copied = sizeHint();
    setText(tr(kCopy));
    setFixedSize(sizeHint().expandedTo(copied));
    m_copied.setSingleShot(true);
    m_copied.setInterval(kCopiedMs);
    connect(&m_copied, &QTimer::timeout, this, &CopyButton::showCopy);
}

void CopyButton::setCopyName(const QString& name)
{
    m_copyName = name;
    if (!m_copied.isActive())
        setAccessibleName(name);
}

void CopyButton::showCopied()
{
    setText(tr(kCopied));
    setAccessibleName(tr(kCopied));
    m_copied.start();
}

void CopyButton::showCopy()
{
    setText(tr(kCopy));
    setAccessibleName(m_copyName);
}
