#pragma once

// The crystal bank's capacity in crystals: K × (P × 400 / 100 + 400) in single precision, with K
// the bank card's value (1 when neutral) and P the permanent bank upgrade's percentage. The bank
// fills as stations evolve, only while it holds less than this.
float CrystalBankCapacity(float kartKristalBankasi, float permanentBankaYuzdesi);

// The capacity for the current cards and permanent upgrades.
float CrystalBankCapacity();
