#pragma once

#include "import/QmImportDataConfigfrm.h"

class QCheckBox;

/// The configuration dialog of the share-capital import (interface "9", subtype "3"): the framework's source
/// settings, the file description and the import's three options, kept in the transfer configuration of an
/// interface task.
class TGBxxConfigform : public TQmImportDataConfigform {
    Q_OBJECT
public:
    /// mode 1: modal, 0: modeless.
    TGBxxConfigform(QWidget* owner, std::uint8_t mode);

    void LoadConfig(TTranConfig& config) override;
    void SaveConfig(TTranConfig& config) override;

    /// "导入上交所债券公允价"
    QCheckBox* ckImportSJSBondPrice;
    /// "文档提供发行人信息及原始权益人字段为发行人编码"
    QCheckBox* ckImportYSQYasCode;
    /// "承销机构根据发行人代码导入"
    QCheckBox* chUnBankImportByCode;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// The states written after OK for a task.
    void saveTaskOptions();
};
