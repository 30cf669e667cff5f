// Writes the same forty-one keys again and again, each round in one batch
// with the round's number, until it is killed.
#include "settings/ProfileStore.h"

#include <QCoreApplication>
#include <QString>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    huemix::ProfileStore store(QString::fromLocal8Bit(argv[1]));
    for (int round = 1;; ++round) {
        huemix::ProfileStore::Batch batch(store);
        for (int i = 0; i < 41; ++i)
            store.WriteProfileInt(QStringLiteral("Color"), QStringLiteral("Palette%1").arg(i, 2, 10, QLatin1Char('0')),
                                  round);
    }
}
