// Carries the precompiled Qt headers that every Snapwright target reuses.
