// The animation features, loaded after the first paint so that they stay out of every page's first-load script.
import { domAnimation } from 'motion/react';

export default domAnimation;
