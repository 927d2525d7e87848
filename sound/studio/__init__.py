"""Turns the scores and recipes into the game's sound files."""
