#pragma once

#include "GridKit.h"
#include "platform/forms/Asked.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QPushButton;

// The custom grid's column chooser: a box for each field of a track besides its title,
// answered as the boxes ticked.
struct CustomColumnsRequest
{
    static constexpr const char *kWindow = "frmCustomColumns";
    using Answer = QList<bool>;
};

// A new dialog for every use, so every box starts unticked.
class frmCustomColumns : public AnsweringDialog, public Answers<CustomColumnsRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmCustomColumns";
    frmCustomColumns();

    QGroupBox *Frame1 = nullptr;
    QList<QCheckBox *> chk;
    // cmd(0) Cancel, cmd(1) OK, cmd(2) Clear, cmd(3) All.
    QList<QPushButton *> cmd;

    QList<bool> ticked() const;
    void serve(const CustomColumnsRequest &) override {}
    std::optional<QList<bool>> answer() const override { return ticked(); }

private:
    void cmd_Click(int index);
};
