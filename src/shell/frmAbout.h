#pragma once

#include "platform/forms/Form.h"

class QLabel;
class QPushButton;

// The About box.
struct AboutRequest
{
    static constexpr const char *kWindow = "frmAbout";
};

// The About box: the product's name and version, and the system information program.
class frmAbout : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAbout";
    frmAbout();

    // Finds and starts the system information program, or says it is unavailable.
    void StartSysInfo();
    // Reads a registry value into text: text as it is, a number as "&h" and hex digits;
    // any other kind leaves the text as it was. False when it cannot be read.
    static bool GetKeyValue(const QString &root, const QString &keyName, const QString &valueName, QString &out);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;

protected:
    void Form_Load() override;
};

// An error window the program carries but never shows.
class frmError : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmError";
    frmError();

    QLabel *lblError = nullptr;
    QPushButton *cmdOK = nullptr;
};
