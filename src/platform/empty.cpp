// LATER(lead): remove once the folder has sources.
