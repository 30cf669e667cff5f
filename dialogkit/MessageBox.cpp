#include "dialogkit/MessageBox.h"

#include "dialogkit/MainWindow.h"

#include <QApplication>
#include <QMessageBox>

void AfxMessageBox(const QString& text, QWidget* owner)
{
    if (!owner)
        owner = QApplication::activeModalWidget();
    if (!owner)
        owner = AfxGetMainWnd();
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("AfxMessageBox"));
    // A message may quote text from outside (the clipboard, a command line):
    // a tag in it is shown as typed, never taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
