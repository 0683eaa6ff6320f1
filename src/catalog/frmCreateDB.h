#pragma once

#include "platform/forms/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog as the File menu opens it, as it is.
struct NewCatalogRequest
{
    static constexpr const char *kWindow = "frmCreateDB";
};

// New Catalog: copies the template under the typed name in the program's folder, adds the
// default media and categories when their boxes are ticked, reports the new catalogue and,
// when no other window is open, offers to switch to it.
class frmCreateDB : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmCreateDB";
    frmCreateDB();

    QLabel *Label1 = nullptr;
    QLineEdit *txtDBName = nullptr;
    QCheckBox *chkCategories = nullptr;
    QCheckBox *chkMediums = nullptr;
    QPushButton *cmdCreate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtDBName_Change();
    void cmdCreate_Click();
    void refuseName(const QString &firstLine);
    void offerSwitch(const QString &created, const QString &path);
};
