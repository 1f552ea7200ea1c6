import Kit

// The company's sign on the shop's back wall: its logo, as designed.
LogoBadge {
    size: 84
}
