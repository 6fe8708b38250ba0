/*
 * Asks for the start password in a small modal dialog. The masked edit keeps blanks and counts an
 * empty entry as invalid. A check box switches it to plain text. PruefeLogin shows a new dialog
 * for every attempt, so each one starts with an empty field. It stops after a correct entry, a
 * cancel or three wrong entries, and it records the outcome in the global state.
 */
#include "shell/ui/LoginDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Global.h"
#include "core/StartPasswort.h"
#include "shell/ui/AuswahlDialoge.h"
#include "shell/ui/TavoEdits.h"

TLoginDialog::TLoginDialog(QWidget* parent)
    : TEingabeStandardDialog(parent)
{
    setObjectName("LoginDialog");
    setWindowTitle(QStringLiteral("Login-Dialog"));
    Zustand.OhneAbfrageBeenden = true;
    Zustand.ChangeAngezeigt = true;

    auto* gruppe = new QGroupBox(Inhalt);
    gruppe->setObjectName("GroupBox1");
    auto* label = new QLabel(QStringLiteral("Passwort"), gruppe);
    label->setObjectName("PasswortLabel");
    PasswortEdit = new TTavoEdit(gruppe);
    PasswortEdit->setObjectName("PasswortEdit");
    PasswortEdit->setMaxLength(30);
    PasswortEdit->setEchoMode(QLineEdit::Password);
    PasswortEdit->setMinimumWidth(200);
    // Blanks belong to a password.
    PasswortEdit->Trimmen = false;
    // The sender is the edit itself, so the cast is to its own QLineEdit base; only an empty text
    // counts as invalid.
    PasswortEdit->SetIsValid([](QWidget* w) { return !static_cast<QLineEdit*>(w)->text().isEmpty(); });
    label->setBuddy(PasswortEdit);
    PasswortCheck = new QCheckBox(QStringLiteral("anzeigen"), gruppe);
    PasswortCheck->setObjectName("PasswortCheck");
    // Each toggle hands both widgets to the shared helper, which switches the echo mode according
    // to the check box.
    connect(PasswortCheck, &QCheckBox::toggled, this, [this] { ZeigePasswortImKlartext(PasswortCheck, PasswortEdit); });

    auto* zeile = new QHBoxLayout(gruppe);
    zeile->addWidget(label);
    zeile->addWidget(PasswortEdit, 1);
    zeile->addWidget(PasswortCheck);
    auto* inhalt = new QVBoxLayout(Inhalt);
    inhalt->setContentsMargins(0, 0, 0, 0);
    inhalt->addWidget(gruppe);
    PasswortEdit->setFocus();
}

bool PruefeLogin(QWidget* owner)
{
    int falsch = 0;
    bool gegeben = false;
    bool abbruch = false;
    // Example: wrong, wrong, then cancel ends with falsch at 2 and abbruch set, so the result is
    // false; three wrong entries end the loop with falsch at 3.
    while (!gegeben && !abbruch && falsch < 3) {
        TLoginDialog dialog(owner);
        if (dialog.exec() == QDialog::Accepted) {
            // The text is cut to 255 characters before the check; the edit itself already allows
            // no more than 30.
            if (IstStartPasswortRichtig(dialog.PasswortEdit->text().left(255)))
                gegeben = true;
            else
                ++falsch;
        } else {
            abbruch = true;
        }
    }
    // Set on every path, so a cancel counts as a failed login just like three wrong entries.
    G().LoginFehlgeschlagen = !gegeben;
    return gegeben;
}
