#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TQmEdit;
class TqmPackage;

/// The entry dialog of one dictionary item: its category, key and name, loaded from and returned in a packet
/// ("sOptType" "1" add, "3" modify; "l_dictionary_no", "c_lemma_item", "vc_item_name").
class TfmSysMgrEditDictionary : public QDialog {
    Q_OBJECT
public:
    explicit TfmSysMgrEditDictionary(QWidget* owner = nullptr);

    /// Loads the fields from the packet's text and sets the captions and read-only fields of its operation.
    void LoadPacket(const QString& text);
    /// The item entered, as packet text.
    QString PacketText() const;

    QLabel* lblTitle;
    QLabel* lblHint;
    TQmEdit* edtDictionaryNo;
    TQmEdit* edtLemmaItem;
    TQmEdit* edtItemName;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void btnOKClick();

private:
    bool m_adding = true;
};

/// Shows the entry dialog on a copy of the packet; on OK replaces the packet by the item entered and gives 1,
/// else 0.
int EditDictionaryEntry(TqmPackage& packet);
