/*
 * Rebuilds the whole list on each call, removing the old rows before adding one for each record.
 */
#include "operations/OperasyonLeaderboardUI.h"

void OperasyonLeaderboardUI::PopulateLeaderboard(const std::vector<webproto::PlayerData>& list) {
  engine::Object* panel = contentPanel.get();
  if (!panel) return;
  // Detaching is what lowers the child count, so the loop ends even if Destroy takes effect later.
  while (panel->childCount() > 0) {
    engine::Object* row = panel->GetChild(panel->childCount() - 1);
    row->SetParent(nullptr, false);
    engine::Destroy(row);
  }
  for (const webproto::PlayerData& p : list) {
    engine::Label* label = nullptr;
    if (rowTemplate) {
      label = rowTemplate(panel);
    } else {
      label = engine::NewObject("Row", panel)->AddComponent<engine::Label>();
    }
    // A template may return null, which skips that record.
    if (!label) continue;
    label->richText = false;
    label->text = "Symbol: " + p.Symbol + ", Name: " + p.Name +
                  ", Reputation: " + std::to_string(p.Reputation);
  }
}
