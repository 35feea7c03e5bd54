"""The face of a player who has not chosen one. The others are the managers' portraits."""

from people import FOUNDER

FOLDER = "art/avatars"
PICTURES = {"a_default": FOUNDER}
