/*
 * Ties the processing-flag combo to the login lock of a flow row. Loading keeps the stored flag
 * before a held row is switched to 2, ModifyInit takes the value for later comparison, and
 * CheckInput undoes an untouched 2, so they must run in that order.
 */
#include "flows/lists/FlowFlagState.h"

#include "flows/lists/FlowRowRules.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

TFlowFlagState::TFlowFlagState(TQmComboBox* dealFlag, TQmEdit* loginId, TQmEdit* flowName)
    : m_dealFlag(dealFlag), m_loginId(loginId), m_flowName(flowName) {}

void TFlowFlagState::FormInit() {
    m_dealFlag->SetItems(DealFlagItems(), 0);
}

bool TFlowFlagState::Running() const {
    return !m_loginId->GetAsString().trimmed().isEmpty();
}

QString TFlowFlagState::ChosenCode() const {
    return m_dealFlag->GetAsString();
}

void TFlowFlagState::AfterLoadRecord() {
    m_storedCode = m_dealFlag->GetAsString();
    if (Running()) {
        m_dealFlag->setValueAsString(QString::fromUtf16(kRunningFlag));
    }
}

void TFlowFlagState::ModifyInit() {
    if (!Running()) {
        const int running = m_dealFlag->FindRow(QString::fromUtf16(kRunningFlag), 0);
        if (running >= 0) {
            // Read before the removal and set again after it, so the choice does not depend on how
            // the combo treats a removed item.
            const QString chosen = m_dealFlag->GetAsString();
            m_dealFlag->removeItem(running);
            m_dealFlag->setValueAsString(chosen);
        }
    }
    m_rememberedCode = m_dealFlag->GetAsString();
    GreyControl(m_flowName);
}

void TFlowFlagState::CheckInput() {
    if (Running() && ChosenCode() == QString::fromUtf16(kRunningFlag)) {
        // A held row stored as 0 shows 2; left at 2, both codes become 0, so no flag change is
        // found and the lock stays.
        m_dealFlag->setValueAsString(m_storedCode);
        m_rememberedCode = m_storedCode;
    }
}
