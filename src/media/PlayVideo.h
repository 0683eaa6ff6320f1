#pragma once

#include <QString>

class QWidget;

// Plays a video inside a picture box, to its end: the program takes no input meanwhile.
// Returns " was not found!" when the path is empty, otherwise an empty text, whether the
// video played or not.
QString PlayVideoInPicture(QWidget *pictureBox, const QString &path);

// Plays a video full screen and returns at once.
void PlayVideoFullScreen(const QString &path);
