#pragma once

#include "basedata/funds/fund/FundInfoEdit.h"

/// The fund dialog of the account-based funds (system parameter 61055): one page of fields, the other
/// pages kept with their tabs hidden, an editable company, the product number generated from the
/// company's code under system parameter 61022 = "7", and a new fund's default main account with its
/// account group. The columns it has no control for keep their stored values on modify.
class TPBFundInfoEditForm : public TFundInfoEditForm {
    Q_OBJECT
public:
    explicit TPBFundInfoEditForm(QWidget* owner = nullptr);

    /// The page "其他信息二" of the fields the first page does not show.
    QWidget* tsOther2;

    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void DoCheckInit() override;
    int DoCheckInput() override;
    QString GetAddExtraSQL() override;
    void showByParameters() override;
    void layOutPages() override;
    void companyChanged() override;
    void fundTypeChanged() override;

private:
    /// The first page in its layout order, the further fields on "其他信息二", the tabs of the other
    /// pages hidden, the columns without a control unbound.
    void arrange();
    bool productNumberShown() const;
    /// The company's code, "0" when it has none, left-padded with "0" to four characters.
    QString companyCode() const;
    /// The company code followed by the next four-digit serial of the company's product numbers.
    void generateProductNumber();
    bool productNumberValid();
    /// The permitted markets' length, and in modify the markets a combi still permits.
    bool marketsKept();

    bool m_setUp = false;
    bool m_okPressed = false;
};
