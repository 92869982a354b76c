#pragma once

#include <optional>

#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QLabel;
class TClsBase;
class TDBGridEh;
class TQMQuery;
class TQmBitBtn;
class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;

/// "浮动利率设置": the dated annual rates of bonds (tbondrate), shown and typed in percent.
class TFrmRateSet : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmRateSet(QWidget* owner = nullptr);

    /// The edit under way: adding, modifying, or none.
    std::optional<TEditMode> EditMode() const { return m_editMode; }

    TDBGridEh* dxDBGrid1;
    TDBGridEh* dg_input;
    TfmListFrame* fmMarket1;
    TQmEdit* qmedtcode;
    QLabel* panname;
    TQmDateTimePicker* DtpDate;
    TQmEdit* qmedtrate;
    TQmBitBtn* btnOk;
    TQmBitBtn* btnCancel;
    TQmBitBtn* btnAdd;
    TQmBitBtn* btnEdit;
    TQmBitBtn* btnDelete;
    TQmBitBtn* btnImport;
    TQmBitBtn* qmbtnCancel;
    TQMQuery* qmqueryMain;
    TQMQuery* qmqueryDetail;

    void dxDBGrid1ChangeNode();
    void dg_inputChangeNode();
    void btnAddClick();
    void btnEditClick();
    void btnOkClick();
    void btnCancelClick();
    void btnDeleteClick();
    void btnImportClick();
    void qmedtcodeExit();

protected:
    void FormShow() override;
    /// Enter in the date picker moves to the rate edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void lockInput();
    void loadFocusedRate();
    void openDetail();
    /// The detail text of the entry in the controls, for the operation log.
    QString detailText() const;
    /// The add checks on the bond; false after the box. `interCode` and `interestType` of the bond found.
    bool checkNewRate(QString& interCode, QString& interestType);
    /// Runs the write block of `body` (plus the bond's current rate when `date` is its interest start date).
    bool runRateBlock(const QString& body, const QString& interCode, const QString& date, const QString& failure);
    void pushValuation(const QString& interCode, const QString& interestType, const QString& date);
    QString detailField(const char* name) const;

    std::optional<TEditMode> m_editMode;
    QString m_beforeText;
    TClsBase* m_parser = nullptr;
};
