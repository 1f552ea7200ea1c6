import Kit

// A titled strip of units.
Well {
    SectionHeader { objectName: "Title"; topPadding: 0 }
    List {
        objectName: "Units"
        horizontal: true
        implicitHeight: 196

        WarlordUnitCard { objectName: "Unit" }
    }
}
