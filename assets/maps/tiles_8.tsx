<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_8" tilecount="405" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_8.png" width="1344" height="952" />
 <tile id="92">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,28,28" />
  </properties>
 </tile>
 <tile id="101">
  <properties>
   <property name="drawn" value="22,0,30,30" />
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="104">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="drawn" value="44,48,8,4" />
  </properties>
 </tile>
 <tile id="108">
  <properties>
   <property name="drawn" value="0,0,16,4" />
  </properties>
 </tile>
 <tile id="111">
  <properties>
   <property name="drawn" value="50,0,2,4" />
  </properties>
 </tile>
 <tile id="112">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="114">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="116">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="118">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="120">
  <properties>
   <property name="drawn" value="0,0,52,48" />
  </properties>
 </tile>
 <tile id="123">
  <properties>
   <property name="drawn" value="0,0,34,32" />
  </properties>
 </tile>
 <tile id="126">
  <properties>
   <property name="drawn" value="10,0,42,28" />
  </properties>
 </tile>
 <tile id="127">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="129">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="132">
  <properties>
   <property name="drawn" value="0,0,26,14" />
  </properties>
 </tile>
 <tile id="135">
  <properties>
   <property name="drawn" value="14,0,38,4" />
  </properties>
 </tile>
 <tile id="136">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="138">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="140">
  <properties>
   <property name="drawn" value="0,0,52,48" />
  </properties>
 </tile>
 <tile id="142">
  <properties>
   <property name="drawn" value="0,0,52,48" />
  </properties>
 </tile>
 <tile id="144">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="147">
  <properties>
   <property name="drawn" value="0,0,32,28" />
  </properties>
 </tile>
 <tile id="150">
  <properties>
   <property name="drawn" value="12,0,40,26" />
  </properties>
 </tile>
 <tile id="151">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="drawn" value="0,0,42,34" />
  </properties>
 </tile>
 <tile id="156">
  <properties>
   <property name="drawn" value="0,0,24,8" />
  </properties>
 </tile>
 <tile id="159">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="161">
  <properties>
   <property name="drawn" value="0,0,52,26" />
  </properties>
 </tile>
 <tile id="163">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="165">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="167">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="170">
  <properties>
   <property name="drawn" value="0,0,30,26" />
  </properties>
 </tile>
 <tile id="173">
  <properties>
   <property name="drawn" value="16,0,36,24" />
  </properties>
 </tile>
 <tile id="174">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="176">
  <properties>
   <property name="drawn" value="0,0,42,28" />
  </properties>
 </tile>
 <tile id="179">
  <properties>
   <property name="drawn" value="8,0,12,2" />
  </properties>
 </tile>
 <tile id="181">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="182">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="184">
  <properties>
   <property name="drawn" value="0,0,52,24" />
  </properties>
 </tile>
 <tile id="186">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="188">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="190">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="193">
  <properties>
   <property name="drawn" value="0,0,44,24" />
  </properties>
 </tile>
 <tile id="196">
  <properties>
   <property name="drawn" value="18,0,34,40" />
  </properties>
 </tile>
 <tile id="197">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="199">
  <properties>
   <property name="drawn" value="0,0,52,26" />
  </properties>
 </tile>
 <tile id="204">
  <properties>
   <property name="drawn" value="26,0,26,14" />
  </properties>
 </tile>
 <tile id="205">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="drawn" value="2,0,50,40" />
  </properties>
 </tile>
 <tile id="209">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="211">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="213">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="216">
  <properties>
   <property name="drawn" value="0,0,26,40" />
  </properties>
 </tile>
 <tile id="219">
  <properties>
   <property name="drawn" value="28,0,24,28" />
  </properties>
 </tile>
 <tile id="220">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="222">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="225">
  <properties>
   <property name="drawn" value="0,0,14,14" />
  </properties>
 </tile>
 <tile id="228">
  <properties>
   <property name="drawn" value="50,0,2,2" />
  </properties>
 </tile>
 <tile id="229">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="231">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="233">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="235">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="236">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="237">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="238">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="240">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="241">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="242">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="245">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="246">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="247">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="248">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="249">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="251">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="252">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="255">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="257">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="259">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="0,32,52,20" />
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="30,32,22,20" />
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="drawn" value="0,36,22,16" />
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="30,34,22,18" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="0,36,22,16" />
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="30,38,22,14" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="0,0,52,16" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="30,36,22,16" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="0,40,22,12" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="0,48,44,4" />
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="drawn" value="40,0,12,50" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="0,0,44,48" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="44,30,8,22" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="0,28,28,24" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="44,0,8,8" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="0,0,26,10" />
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="drawn" value="26,34,26,18" />
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="drawn" value="0,34,28,18" />
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="drawn" value="26,0,26,24" />
  </properties>
 </tile>
 <tile id="287">
  <properties>
   <property name="drawn" value="0,0,32,30" />
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="290">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="291">
  <properties>
   <property name="drawn" value="0,0,18,52" />
  </properties>
 </tile>
 <tile id="292">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="293">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="294">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="295">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="296">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="297">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="298">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="299">
  <properties>
   <property name="drawn" value="0,0,18,52" />
  </properties>
 </tile>
 <tile id="300">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="301">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="302">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="303">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="304">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="305">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="306">
  <properties>
   <property name="drawn" value="38,0,14,52" />
  </properties>
 </tile>
 <tile id="307">
  <properties>
   <property name="drawn" value="0,0,18,52" />
  </properties>
 </tile>
 <tile id="308">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="309">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="310">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="311">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="312">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="313">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="314">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="315">
  <properties>
   <property name="drawn" value="0,0,18,52" />
  </properties>
 </tile>
 <tile id="316">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="317">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="318">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="319">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="drawn" value="0,4,52,48" />
  </properties>
 </tile>
 <tile id="321">
  <properties>
   <property name="drawn" value="0,4,52,48" />
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="drawn" value="0,6,52,46" />
  </properties>
 </tile>
 <tile id="323">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="331">
  <properties>
   <property name="drawn" value="46,44,6,8" />
  </properties>
 </tile>
 <tile id="332">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="333">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="334">
  <properties>
   <property name="drawn" value="0,44,6,8" />
  </properties>
 </tile>
 <tile id="335">
  <properties>
   <property name="drawn" value="46,0,6,18" />
  </properties>
 </tile>
 <tile id="336">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="337">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="338">
  <properties>
   <property name="drawn" value="0,0,6,18" />
  </properties>
 </tile>
 <tile id="339">
  <properties>
   <property name="drawn" value="34,34,18,18" />
  </properties>
 </tile>
 <tile id="340">
  <properties>
   <property name="drawn" value="0,32,52,20" />
  </properties>
 </tile>
 <tile id="341">
  <properties>
   <property name="drawn" value="0,30,52,22" />
  </properties>
 </tile>
 <tile id="342">
  <properties>
   <property name="drawn" value="0,34,18,18" />
  </properties>
 </tile>
 <tile id="343">
  <properties>
   <property name="drawn" value="34,0,18,6" />
  </properties>
 </tile>
 <tile id="344">
  <properties>
   <property name="drawn" value="0,0,52,6" />
  </properties>
 </tile>
 <tile id="345">
  <properties>
   <property name="drawn" value="12,24,28,28" />
  </properties>
 </tile>
 <tile id="346">
  <properties>
   <property name="drawn" value="44,20,8,32" />
  </properties>
 </tile>
 <tile id="348">
  <properties>
   <property name="drawn" value="0,20,6,32" />
  </properties>
 </tile>
 <tile id="349">
  <properties>
   <property name="drawn" value="24,0,28,52" />
  </properties>
 </tile>
 <tile id="351">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="352">
  <properties>
   <property name="drawn" value="14,0,38,52" />
  </properties>
 </tile>
 <tile id="354">
  <properties>
   <property name="drawn" value="0,0,38,52" />
  </properties>
 </tile>
 <tile id="355">
  <properties>
   <property name="drawn" value="4,0,48,34" />
  </properties>
 </tile>
 <tile id="357">
  <properties>
   <property name="drawn" value="0,0,48,34" />
  </properties>
 </tile>
 <tile id="358">
  <properties>
   <property name="drawn" value="0,8,46,44" />
  </properties>
 </tile>
 <tile id="359">
  <properties>
   <property name="drawn" value="24,30,28,22" />
  </properties>
 </tile>
 <tile id="361">
  <properties>
   <property name="drawn" value="0,12,34,40" />
  </properties>
 </tile>
 <tile id="362">
  <properties>
   <property name="drawn" value="24,0,28,52" />
  </properties>
 </tile>
 <tile id="364">
  <properties>
   <property name="drawn" value="0,0,30,52" />
  </properties>
 </tile>
 <tile id="365">
  <properties>
   <property name="drawn" value="30,38,22,14" />
  </properties>
 </tile>
 <tile id="366">
  <properties>
   <property name="drawn" value="0,32,52,20" />
  </properties>
 </tile>
 <tile id="367">
  <properties>
   <property name="drawn" value="0,40,16,12" />
  </properties>
 </tile>
 <tile id="368">
  <properties>
   <property name="drawn" value="10,0,42,52" />
  </properties>
 </tile>
 <tile id="370">
  <properties>
   <property name="drawn" value="0,0,44,52" />
  </properties>
 </tile>
 <tile id="371">
  <properties>
   <property name="drawn" value="4,0,48,52" />
  </properties>
 </tile>
 <tile id="372">
  <properties>
   <property name="drawn" value="0,28,52,24" />
  </properties>
 </tile>
 <tile id="373">
  <properties>
   <property name="drawn" value="0,16,48,36" />
  </properties>
 </tile>
 <tile id="374">
  <properties>
   <property name="drawn" value="8,0,14,52" />
  </properties>
 </tile>
 <tile id="375">
  <properties>
   <property name="drawn" value="22,0,24,6" />
  </properties>
 </tile>
 <tile id="376">
  <properties>
   <property name="drawn" value="6,0,38,52" />
  </properties>
 </tile>
 <tile id="377">
  <properties>
   <property name="drawn" value="10,26,32,26" />
  </properties>
 </tile>
 <tile id="379">
  <properties>
   <property name="drawn" value="0,16,52,36" />
  </properties>
 </tile>
 <tile id="380">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="381">
  <properties>
   <property name="drawn" value="0,32,2,8" />
  </properties>
 </tile>
 <tile id="382">
  <properties>
   <property name="drawn" value="14,32,28,20" />
  </properties>
 </tile>
 <tile id="383">
  <properties>
   <property name="drawn" value="6,0,40,52" />
  </properties>
 </tile>
 <tile id="384">
  <properties>
   <property name="drawn" value="18,48,16,4" />
  </properties>
 </tile>
 <tile id="385">
  <properties>
   <property name="drawn" value="6,0,42,52" />
  </properties>
 </tile>
 <tile id="386">
  <properties>
   <property name="drawn" value="4,8,46,44" />
  </properties>
 </tile>
 <tile id="387">
  <properties>
   <property name="drawn" value="2,6,48,46" />
  </properties>
 </tile>
 <tile id="388">
  <properties>
   <property name="drawn" value="6,22,42,30" />
  </properties>
 </tile>
 <tile id="389">
  <properties>
   <property name="drawn" value="2,26,48,26" />
  </properties>
 </tile>
 <tile id="390">
  <properties>
   <property name="drawn" value="6,0,40,40" />
  </properties>
 </tile>
 <tile id="391">
  <properties>
   <property name="drawn" value="6,4,42,46" />
  </properties>
 </tile>
 <tile id="392">
  <properties>
   <property name="drawn" value="0,4,52,38" />
  </properties>
 </tile>
 <tile id="393">
  <properties>
   <property name="drawn" value="48,50,4,2" />
  </properties>
 </tile>
 <tile id="394">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="395">
  <properties>
   <property name="drawn" value="0,44,8,8" />
  </properties>
 </tile>
 <tile id="396">
  <properties>
   <property name="drawn" value="16,0,36,52" />
  </properties>
 </tile>
 <tile id="398">
  <properties>
   <property name="drawn" value="0,0,38,52" />
  </properties>
 </tile>
 <tile id="399">
  <properties>
   <property name="drawn" value="30,0,22,16" />
  </properties>
 </tile>
 <tile id="400">
  <properties>
   <property name="drawn" value="0,0,48,16" />
  </properties>
 </tile>
 <tile id="401">
  <properties>
   <property name="drawn" value="10,0,18,6" />
  </properties>
 </tile>
 <tile id="402">
  <properties>
   <property name="drawn" value="10,2,32,46" />
  </properties>
 </tile>
 <tile id="403">
  <properties>
   <property name="drawn" value="2,6,46,46" />
  </properties>
 </tile>
 <tile id="404">
  <properties>
   <property name="drawn" value="2,8,48,38" />
  </properties>
 </tile>
</tileset>
