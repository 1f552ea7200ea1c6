import Kit

// The name of a source tile, over its row of four turns.
Badge {
    tint: Theme.surface
}
