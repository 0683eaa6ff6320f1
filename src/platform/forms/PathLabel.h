#pragma once

#include "ElidedLabel.h"

// A label that shows a file's path. A path wider than the label is shortened in the middle
// with "…", so that both its start and its end, the file's name, stay in view.
class PathLabel : public ElidedLabel
{
    Q_OBJECT

public:
    explicit PathLabel(QWidget *parent = nullptr) : ElidedLabel(parent, Qt::ElideMiddle) {}
};
