// Cases of the remote controller set-up forms; this file's cases come with its form.
