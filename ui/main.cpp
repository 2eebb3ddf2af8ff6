#include "Unit1.h"
#include "ereignisschleife.h"
#include "programmtitel.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    waehleSchlankeEreignisschleife();
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(Programmtitel(QApplication::applicationFilePath()));
    QApplication::setWindowIcon(QIcon(":/MAINICON"));

    TForm1 Form1;
    Form1.show();
    anwendung.exec();
    return 0;
}
