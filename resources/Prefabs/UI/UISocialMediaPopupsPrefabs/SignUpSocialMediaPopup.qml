import Kit

Popup {
    caption: "Social Media"
    footer: Button { objectName: "SignUp"; text: "Sign Up" }

    DetailLine { objectName: "Audience"; label: "Users:" }
    SharedPicture { objectName: "SharePicture" }
}
