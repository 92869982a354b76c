#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

/// The broker margin-file paths (tmavubrokerfilepath) of the operator's organisation: where a broker's file is
/// found, its layout, and the brokers and funds its margins are written for. No query dialog.
class TBrokerFilePathSetFrameForm : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TBrokerFilePathSetFrameForm(QWidget* owner = nullptr);

protected:
    void DoInit(const QString& params) override;
    /// The entry's Excel mapping goes with it, in the same block, once no other entry of the same interface
    /// type, file type and broker type remains.
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;

private:
    void deleteClick();
};
