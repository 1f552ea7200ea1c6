import Kit

// An empty frame: the list has no wants or fears to show.
Screen {
    title: "Wants & Fears"
}
