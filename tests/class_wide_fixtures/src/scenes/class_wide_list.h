#pragma once
// Fixture: names Volumes' fields only.

inline auto classWideFields() { return std::tie(Volumes::Music, Volumes::Effects); }
