#pragma once

#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QGroupBox;
class QPlainTextEdit;
class TQmBitBtn;
class TQmComboBox;
class TQmEdit;
class TfmListFrame;
class TfrmGroupMailList;

/// A mail send template: name, broker, mail type, title, recipients and copy recipients (chosen in the address
/// picker) and the body, into which a double click on the parameter list inserts "[field]" at the caret.
class TTEmailSendMode : public TQMForm {
    Q_OBJECT
public:
    explicit TTEmailSendMode(QWidget* owner = nullptr);

    /// Set by the caller: the template's id and whether it is added or modified.
    QString TemplateId;
    TEditMode EditMode = TEditMode::Add;

    TQmEdit* edt1;
    TQmEdit* edt2;
    TQmComboBox* QmComboBox2;
    TQmEdit* edt5;
    TfmListFrame* fmdctnryfmdicbroker;
    TQmEdit* edt3;
    TQmBitBtn* btnAddMailListGroup;
    TQmEdit* edt4;
    TQmBitBtn* btnAddCcGroup;
    QGroupBox* grpContent;
    QPlainTextEdit* mmomailcontext;
    QPlainTextEdit* mmoparmeter;
    TQmBitBtn* btn3;
    TQmBitBtn* btn4;
    /// The address picker, kept between showings that end without OK.
    TfrmGroupMailList* MailList = nullptr;

    void btn3Click();
    void btn4Click();
    /// Remembers the parameter line and the body's caret (key or mouse press in the parameter list).
    void mmoparmeterKeyDown();
    void mmoparmeterMouseDown();
    void mmoparmeterDblClick();
    void btnAddMailListGroupClick();
    void btnAddCcGroupClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void loadTemplate();
    void rememberCarets();
    void pickAddresses(const QString& mode, TQmEdit* addresses);
    /// The checks of OK in their order; false when one refuses.
    bool checkInput();
    void save();

    int m_parameterLine = -1;
    int m_bodyLine = 0;
    int m_bodyColumn = 0;
};
