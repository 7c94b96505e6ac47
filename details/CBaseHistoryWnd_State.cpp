// The history window's column state in the workspace settings.
#include "details/CBaseHistoryWnd.h"

#include "app/config/WorkspaceOptionIds.h"
#include "app/settings/CAppProp.h"
#include "app/settings/CPropsProvider.h"
#include "details/history/ColumnState.h"
#include "uikit/CSwHstToolTipCtrl.h"

#include <QApplication>
#include <QStyle>

void CBaseHistoryWnd::LoadColumnState(CPropsProvider* workspace)
{
    if (workspace) {
        const auto states = ReadIntList(*workspace, WKS_HISTORY_COLUMNS);
        const auto widths = ReadIntList(*workspace, WKS_HISTORY_COLUMN_WIDTH);
        if (states && widths && int(states->size()) == ColumnCount() && int(widths->size()) == ColumnCount()) {
            for (int column = 0; column < ColumnCount(); ++column) {
                Columns()[size_t(column)].state = (*states)[size_t(column)];
                Columns()[size_t(column)].width = (*widths)[size_t(column)];
            }
        }
        if (const auto order = ReadIntList(*workspace, WKS_HISTORY_COLUMN_ORDER))
            SetColumnOrder(*order);
        m_fieldChooserRect = workspace->GetRect(WKS_FIELD_CHOOSER_RECT, {});
        m_fieldChooserVisible = workspace->GetBool(WKS_FIELD_CHOOSER_VISIBLE, false);

        const PropRef thumb(workspace->FindProp(WKS_THUMB_SIZE));
        const SizeValue stored = thumb ? thumb->GetSize() : SizeValue {};
        const QSize size = stored.width > 0 && stored.height > 0 ? QSize(stored.width, stored.height)
                                                                 : CHistoryToolTipCtrl::kDefaultThumbSize;
        m_toolTip->SetMaxThumbSize(
            CHistoryToolTipCtrl::MaxThumbSize(size, QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize)));
    }
    LoadHistory();
    AdjustLayout();
    SelectFirstItem();
}

void CBaseHistoryWnd::SaveColumnState(CPropsProvider* workspace)
{
    if (workspace) {
        std::vector<int> states;
        std::vector<int> widths;
        for (const Column& column : Columns()) {
            states.push_back(column.state);
            widths.push_back(column.width);
        }
        WriteIntList(*workspace, WKS_HISTORY_COLUMNS, states);
        WriteIntList(*workspace, WKS_HISTORY_COLUMN_WIDTH, widths);
        WriteIntList(*workspace, WKS_HISTORY_COLUMN_ORDER, ColumnOrder());
        workspace->SetRect(WKS_FIELD_CHOOSER_RECT, m_fieldChooserRect);
        workspace->SetBool(WKS_FIELD_CHOOSER_VISIBLE, m_fieldChooserVisible ? 1 : 0);
    }
    SaveHistory();
}
