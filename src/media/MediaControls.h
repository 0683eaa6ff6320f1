#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include <QString>

class MMControl;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Controls the media windows are made of, placed in twips.

QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
// The players' read-outs: green text on the button-shadow colour.
QLabel *addReadout(QWidget *parent, const char *name, const char *tip, int left, int top, int width, int height);

// The players' multimedia control and the line under it.
MMControl *addMediaControl(QWidget *parent, const char *name, const char *tip, int left, int top, int width,
                           int height);
QFrame *addLine(QWidget *parent, int left, int top, int right);

// A check mark of the main window's menu.
void setMenuCheck(const char *item, bool checked);

// A player the media window opens for the kind it serves and the file it shows, handed over
// before the player loads. One open already is only brought forward, with the file it has.
template<typename Player> void OpenPlayerFor(const QString &kind, const QString &path)
{
    Forms &forms = Forms::runtime();
    const QString name = QString::fromLatin1(Player::kName);
    if (Form *open = forms.find(name)) {
        open->Show();
        return;
    }
    // Made as the run makes it (the video player with the run's kept video), not loaded yet.
    const Forms::Factory make = forms.windows().factory(name);
    Form *made = make ? make() : nullptr;
    auto *player = qobject_cast<Player *>(made);
    if (!player) {
        if (made)
            made->deleteLater();
        return;
    }
    player->openFor(kind, path);
    player->Show();
}
