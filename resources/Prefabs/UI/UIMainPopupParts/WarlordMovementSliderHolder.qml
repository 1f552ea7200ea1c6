import Kit

RowLayout {
    Picture { icon: "mdi:chevron-left" }
    Slider { objectName: "Movement"; value: 0.5 }
    Picture { icon: "mdi:chevron-right" }
}
