// The website content routes: the review widget and the WordPress link early in the table, the hub, starter
// pack, blog and weekly Google posts in their own later slot.

import type { BackendArea } from '../context';
import { blogRows } from './content/blog';
import { googlePostRows } from './content/google-posts';
import { hubRows } from './content/hub';
import { reviewWidgetRows } from './content/review-widget';
import { starterPackRows } from './content/starter-pack';
import { wordpressRows } from './content/wordpress';

export const contentRoutes: BackendArea = {
  'website-reviews': [...reviewWidgetRows, ...wordpressRows],
  'website-content': [...hubRows, ...starterPackRows, ...blogRows, ...googlePostRows],
};
